#pragma once

#include "app/common/button_bar.h"
#include "app/common/desk.h"

namespace desk {

/// The receipts browser's bar: a row of eight buttons under the lists, raising "C" list, "T" recall,
/// "B" first row, "U" previous page, "D" next page, "E" last row, "P" export and "Q" exit.
class uo_shoufeimingxibutton : public button_bar {
public:
    uo_shoufeimingxibutton(control_host& host, QString name, dispatcher command);
};

} // namespace desk
