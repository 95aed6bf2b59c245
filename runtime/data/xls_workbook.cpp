/*
 * Assembles a workbook stream from a grid of cells and hands it over to be wrapped as a file. Rows
 * are divided among sheets, and each sheet is written to a stream of its own while its texts
 * gather in a shared string table. Only then is the leading globals stream written, since it
 * carries that table and the position of each sheet. Finally the positions are patched and the
 * streams joined.
 */
#include "runtime/data/xls_workbook.h"

#include "runtime/core/runtime_fault.h"
#include "runtime/data/xls_compound_document.h"
#include "runtime/data/xls_sheet.h"
#include "runtime/data/xls_stream.h"
#include "runtime/data/xls_string_table.h"
#include "runtime/data/xls_styles.h"
#include "runtime/data/xls_worksheet.h"

#include <algorithm>
#include <vector>

namespace vx {

namespace {

constexpr int max_columns = 256;

constexpr std::uint16_t codepage = 0x0042;
constexpr std::uint16_t window1 = 0x003D;
constexpr std::uint16_t datemode = 0x0022;
constexpr std::uint16_t boundsheet = 0x0085;

// For 70000 rows with one heading, a sheet has room for 65535 others: the first takes 65535 from
// row 1, the second the remaining 4464 from row 65536.
std::vector<xls_rows> split(int row_count, int headings)
{
    headings = std::min(headings, row_count);
    const int per_sheet = xls_sheet_rows - headings;
    std::vector<xls_rows> sheets;
    int first = headings;
    // Runs at least once, so that data without rows still gives a workbook with one sheet.
    do {
        const int count = std::min(per_sheet, row_count - first);
        sheets.push_back({headings, first, count});
        first += count;
    } while (first < row_count);
    return sheets;
}

void write_window(xls_stream& globals)
{
    globals.begin(window1);
    globals.u16(0); // position and size in twips
    globals.u16(0);
    globals.u16(0x4000);
    globals.u16(0x2000);
    globals.u16(0x0038); // scroll bars and sheet tabs shown
    globals.u16(0);      // the first sheet is shown
    globals.u16(0);
    globals.u16(1);   // and selected
    globals.u16(600); // tab bar width per mille
    globals.end();
}

} // namespace

xls_document xls_file(const xls_sheet& cells, int heading_rows)
{
    // Leaves each sheet room for at least one row besides its headings; without that, split()
    // would not advance.
    if (heading_rows < 0 || heading_rows >= xls_sheet_rows)
        throw runtime_fault(fault_code::index_out_of_range, "heading rows fill a whole sheet");
    if (cells.column_count() > max_columns)
        return {
            {},
            QStringLiteral("电子表格最多%1列, 这些数据有%2列").arg(max_columns).arg(cells.column_count())};

    const std::vector<xls_rows> parts = split(cells.row_count(), heading_rows);
    xls_string_table strings;
    std::vector<xls_stream> sheets(parts.size());
    // Must come before strings.write() below, because writing the sheets is what fills the table.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (QString reason = write_worksheet(sheets[i], cells, parts[i], strings, i == 0); !reason.isEmpty())
            return {{}, reason};

    xls_stream globals;
    write_bof(globals, bof_kind::globals);
    globals.begin(codepage);
    globals.u16(1200); // UTF-16
    globals.end();
    write_window(globals);
    globals.begin(datemode);
    globals.u16(0); // days count from 1900
    globals.end();
    write_styles(globals);
    std::vector<qsizetype> sheet_positions;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        globals.begin(boundsheet);
        // Taken after begin(), so it points past the record header at the four bytes to patch.
        sheet_positions.push_back(globals.size());
        globals.u32(0); // where the sheet's BOF stands, patched below
        globals.u16(0); // a visible worksheet
        globals.short_string(QStringLiteral("Sheet%1").arg(i + 1));
        globals.end();
    }
    // The globals stand first in the workbook, so positions the table records in this stream hold
    // for the joined one too.
    strings.write(globals);
    write_eof(globals);

    // The sheets follow the globals in order: with 2000 bytes of globals and a first sheet of 500,
    // they start at 2000 and 2500. After the loop this is the total size, which the reserve below
    // uses.
    qsizetype position = globals.size();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        globals.patch_u32(sheet_positions[i], static_cast<std::uint32_t>(position));
        position += sheets[i].size();
    }
    // Copied only now, because patches made later would not reach the copy.
    QByteArray workbook = globals.bytes();
    workbook.reserve(position);
    for (const xls_stream& sheet : sheets)
        workbook.append(sheet.bytes());
    return compound_document(workbook);
}

} // namespace vx
