#include "runtime/data/xls_worksheet.h"

#include "runtime/data/xls_sheet.h"
#include "runtime/data/xls_stream.h"
#include "runtime/data/xls_string_table.h"
#include "runtime/data/xls_styles.h"

#include <bit>
#include <cmath>
#include <optional>

namespace vx {

namespace {

constexpr std::uint16_t dimensions = 0x0200;
constexpr std::uint16_t window2 = 0x023E;
constexpr std::uint16_t labelsst = 0x00FD;
constexpr std::uint16_t number = 0x0203;
constexpr std::uint16_t rk = 0x027E;

constexpr qsizetype max_text = 32767;

// An RK value is 30 bits: a signed whole number or the top of a double, either of them possibly a
// hundred times the number. Nothing where none of these gives the very same double back.
std::optional<std::uint32_t> rk_of(double given)
{
    constexpr double limit = 1 << 29;
    for (const std::uint32_t hundredfold : {0u, 1u}) {
        const double scaled = hundredfold ? given * 100 : given;
        if (std::abs(scaled) < limit && scaled == std::floor(scaled)) {
            const auto whole = static_cast<std::int32_t>(scaled);
            if ((hundredfold ? whole / 100.0 : whole) == given)
                return (static_cast<std::uint32_t>(whole) << 2) | 2 | hundredfold;
        }
        const auto bits = std::bit_cast<std::uint64_t>(scaled);
        if ((bits & 0x3'FFFF'FFFF) == 0 && (hundredfold ? scaled / 100 : scaled) == given)
            return static_cast<std::uint32_t>(bits >> 32) | hundredfold;
    }
    return std::nullopt;
}

} // namespace

QString write_worksheet(xls_stream& out, const xls_sheet& cells, xls_rows rows, xls_string_table& strings,
                        bool active)
{
    const int columns = cells.column_count();
    const int height = rows.headings + rows.count;
    write_bof(out, bof_kind::worksheet);
    out.begin(dimensions);
    out.u32(0);
    out.u32(static_cast<std::uint32_t>(height));
    out.u16(0);
    out.u16(static_cast<std::uint16_t>(columns));
    out.u16(0);
    out.end();

    for (int line = 0; line < height; ++line) {
        const int row = line < rows.headings ? line : rows.first + line - rows.headings;
        for (int column = 0; column < columns; ++column) {
            const xls_cell cell = cells.cell(row, column);
            if (cell.kind == xls_cell::kind::empty ||
                (cell.kind == xls_cell::kind::text && cell.text.isEmpty()))
                continue;
            const bool is_text = cell.kind == xls_cell::kind::text;
            if (is_text && cell.text.size() > max_text)
                return QStringLiteral("第%1行第%2列的文字长于%3个字符, 电子表格的单元格放不下")
                    .arg(row + 1)
                    .arg(column + 1)
                    .arg(max_text);
            const auto rk_value = is_text ? std::nullopt : rk_of(cell.number);
            out.begin(is_text ? labelsst : rk_value ? rk : number);
            out.u16(static_cast<std::uint16_t>(line));
            out.u16(static_cast<std::uint16_t>(column));
            out.u16(style_of(cell.kind));
            if (is_text) {
                out.u32(strings.index(cell.text));
            } else if (rk_value) {
                out.u32(*rk_value);
            } else {
                out.f64(cell.number);
            }
            out.end();
        }
    }

    out.begin(window2);
    // Grid lines, headers, zeros and outline symbols shown; the first sheet is selected and shown.
    out.u16(active ? 0x06B6 : 0x00B6);
    out.u16(0);    // top row
    out.u16(0);    // left column
    out.u16(0x40); // grid line colour: the window's
    out.u16(0);
    out.u16(0); // zoom of the page-break preview: the default
    out.u16(0); // zoom: the default
    out.u32(0);
    out.end();
    write_eof(out);
    return {};
}

} // namespace vx
