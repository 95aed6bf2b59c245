#pragma once

#include "runtime/data/xls_sheet.h"

#include <cstdint>

namespace vx {

class xls_stream;

/// Writes the font, the number formats and the cell formats (XF) that every workbook carries: the
/// general cell format and one each for dates, times and date-times, shown as the desk writes them.
void write_styles(xls_stream& globals);

/// The index of the XF record for a cell of that kind.
std::uint16_t style_of(enum xls_cell::kind kind);

} // namespace vx
