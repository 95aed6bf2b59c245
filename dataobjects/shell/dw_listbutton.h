#pragma once

#include "runtime/data/data_store.h"

namespace desk {

/// The function list (dw_listbutton) holds its rows in itself: each function's name `xiangmu`, the
/// rights `bz` that see it ("01" administrators, "0102" everybody) and its place `so`. This puts them
/// into a store that shows dw_listbutton, after whatever it holds.
void fill_function_list(vx::data_store& list);

/// The modify that switches the row-focus indicator on: dw_listbutton's mark `row_focus`, hidden as
/// defined, then shows on the current row alone.
inline const QString show_row_focus = "row_focus.visible='0\tif(getrow()=currentrow(),1,0)'";

} // namespace desk
