#pragma once

#include "app/common/button_bar.h"
#include "app/common/desk.h"

namespace desk {

/// The invoice-book register's bar: a row of seven buttons under the list, raising "Z" add, "S" delete,
/// "B" save, "X" refresh, "U" previous page, "D" next page and "T" exit.
class uo_fapiaolingqujilubutton : public button_bar {
public:
    uo_fapiaolingqujilubutton(control_host& host, QString name, dispatcher command);
};

} // namespace desk
