#pragma once

#include "runtime/data/data_store.h"

namespace desk {

/// The function list (dw_listbutton) holds its rows in itself: each function's name `xiangmu`, the
/// rights `bz` that see it ("01" administrators, "0102" everybody) and its place `so`. This puts them
/// into a store that shows dw_listbutton, after whatever it holds.
void fill_function_list(vx::data_store& list);

} // namespace desk
