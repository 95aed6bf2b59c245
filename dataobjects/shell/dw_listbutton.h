#pragma once

#include <QString>

namespace desk {

/// The function list (dw_listbutton) has the columns `xiangmu`, a function's name, `bz`, the rights
/// that see it ("01" administrators, "0102" everybody), and `so`, its place; the shell fills the rows
/// from its one table of functions.

/// The modify that switches the row-focus indicator on: dw_listbutton's mark `row_focus`, hidden as
/// defined, then shows on the current row alone.
inline const QString show_row_focus = "row_focus.visible='0\tif(getrow()=currentrow(),1,0)'";

} // namespace desk
