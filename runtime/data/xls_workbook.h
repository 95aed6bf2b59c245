#pragma once

#include <QByteArray>
#include <QString>

namespace vx {

class xls_sheet;

/// The bytes of a file, or why there are none.
struct [[nodiscard]] xls_document {
    QByteArray bytes;
    QString reason;

    bool ok() const { return reason.isEmpty(); }
};

/// A worksheet holds at most this many rows, its heading rows included.
inline constexpr int xls_sheet_rows = 65536;

/// A spreadsheet file (BIFF8 in a compound document) of `cells`. Rows beyond a sheet go on in a
/// further sheet ("Sheet2", ...), each headed again by the first `heading_rows` rows; heading rows
/// that fill a sheet are a mistake of the program (runtime_fault). Fails with a reason for more than
/// 256 columns and for a text longer than a cell holds. Writes nothing to disk.
xls_document xls_file(const xls_sheet& cells, int heading_rows);

} // namespace vx
