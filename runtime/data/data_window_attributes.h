#pragma once

#include "runtime/data/attribute_table.h"
#include "runtime/data/definition.h"

namespace vx {

/// The attributes of a data object as a whole, named after "DataWindow.": bands ("Detail.Height",
/// "Detail.Height.AutoSize"), "Column.Count", "ReadOnly", "Color", "Table.Select", "Timer_Interval" and
/// the print settings ("Print.Paper.Size", "Print.CustomPage.Length" in millimetres, "Print.Orientation",
/// margins, page range, preview zoom, document name).
const std::vector<attribute_entry<data_object>>& data_window_attributes();

} // namespace vx
