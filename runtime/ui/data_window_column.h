#pragma once

#include "runtime/data/data_store.h"

#include <vector>

namespace vx {

// What the column behind a column object holds, as the cell's editor and painter need it. A column
// object names its column by `text`; where the definition has no such column, these fall back to a
// text without codes.

/// The kind of value that the column holds.
value_kind kind_of(const data_store& store, const object_definition& object);
/// The codes that a column object offers: its own, or else its column's.
std::vector<code> codes_of(const data_store& store, const object_definition& object);

} // namespace vx
