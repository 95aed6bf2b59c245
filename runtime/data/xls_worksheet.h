#pragma once

#include <QString>

namespace vx {

class xls_sheet;
class xls_stream;
class xls_string_table;

/// The rows of `cells` that one worksheet holds: its heading rows, then `count` rows from `first`.
struct xls_rows {
    int headings = 0;
    int first = 0;
    int count = 0;
};

/// Writes one worksheet stream, from BOF to EOF, at the end of `out`; its texts go to `strings`.
/// Numbers are written as RK where that keeps them exactly and as NUMBER otherwise; every text is a
/// text, whatever it begins with. Answers why a cell does not fit, or "".
[[nodiscard]] QString write_worksheet(xls_stream& out, const xls_sheet& cells, xls_rows rows,
                                      xls_string_table& strings, bool active);

} // namespace vx
