#pragma once

#include "runtime/data/xls_sheet.h"

#include <QString>

namespace vx {

class data_store;

/// What "save as" writes.
enum class export_format {
    /// Tab-separated UTF-8 with a byte-order mark and CR LF line ends. A text that holds a tab, a line
    /// break or a quote stands in quotes, with its quotes doubled.
    text,
    /// A .XLS workbook: texts as texts, numbers as numbers, dates and times as dates and times.
    spreadsheet,
};

struct [[nodiscard]] save_result {
    /// Empty where the file was saved.
    QString reason;

    bool ok() const { return reason.isEmpty(); }
};

/// Saves the shown (primary) rows of `rows` to `path`, after a heading row of the column names: every
/// column of the definition, in its order, with the values that the rows hold rather than the texts
/// that a list shows, so that amounts stay numbers. A date before 1900-03-01, which a spreadsheet
/// cannot count as a date, is written as its text.
save_result save_as(const data_store& rows, const QString& path, export_format format);

/// Saves `cells` to `path`, the first `heading_rows` rows being headings (repeated atop every further
/// sheet of a spreadsheet). The file is written whole or not at all (file_writer.h): a save that fails
/// leaves a file that was there as it was, and no other file behind.
save_result save_as(const xls_sheet& cells, int heading_rows, const QString& path, export_format format);

} // namespace vx
