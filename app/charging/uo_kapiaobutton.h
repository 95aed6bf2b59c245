#pragma once

#include "app/common/button_bar.h"
#include "app/common/desk.h"

namespace desk {

/// The charging bar: a column of six buttons beside the item lines, raising "T" recall, "Z" void,
/// "S" charge, "C" reprint, "H" new form and "Q" exit.
class uo_kapiaobutton : public button_bar {
public:
    uo_kapiaobutton(control_host& host, QString name, dispatcher command);
};

} // namespace desk
