/*
 * Writes a data store, or any other sheet of cells, to a file as tab-separated text or as a
 * workbook. A store goes through store_sheet, which puts the column names above its rows and turns
 * each value into a typed cell, so both formats read the same xls_sheet interface. The text format
 * uses only the text of a cell, while the workbook writer is handed the sheet itself. The bytes
 * are complete before the file is opened.
 */
#include "runtime/data/export.h"

#include "runtime/core/file_writer.h"
#include "runtime/data/data_store.h"
#include "runtime/data/xls_workbook.h"

namespace vx {

namespace {

// A spreadsheet counts days from 1899-12-30, but takes 1900 for a leap year: its days before March
// 1900 are one off.
constexpr date day_zero{std::chrono::year{1899} / 12 / 30};
constexpr date first_true_day{std::chrono::year{1900} / 3 / 1};

double fraction_of_day(time_of_day time)
{
    return static_cast<double>(time.count()) / 86400;
}

xls_cell cell_of(const value& held)
{
    const QString text = held.text();
    switch (held.kind()) {
    case value_kind::null:
        return {};
    case value_kind::text:
        return {xls_cell::kind::text, text};
    case value_kind::integer:
        return {xls_cell::kind::number, text, static_cast<double>(*held.to_integer())};
    case value_kind::decimal:
        // The double nearest to the exact decimal.
        return {xls_cell::kind::number, text, text.toDouble()};
    case value_kind::time:
        return {xls_cell::kind::time, text, fraction_of_day(*held.to_time())};
    case value_kind::date:
    case value_kind::datetime:
        break;
    }
    const datetime moment = *held.to_datetime();
    const date day = date_of(moment);
    // 1900-03-01 is day 61 from day_zero, the first whose count agrees with a spreadsheet's; an
    // earlier day keeps only its text.
    if (day < first_true_day)
        return {xls_cell::kind::text, text};
    // Whole days plus the fraction of the day: 1900-03-02 18:00 gives 62 + 0.75 = 62.75.
    return {held.kind() == value_kind::date ? xls_cell::kind::date : xls_cell::kind::datetime, text,
            static_cast<double>((day - day_zero).count()) + fraction_of_day(time_of(moment))};
}

/// The rows of a store under a heading row of its column names.
class store_sheet final : public xls_sheet {
public:
    explicit store_sheet(const data_store& rows) : rows_(rows) {}

    int row_count() const override { return rows_.row_count() + 1; }
    int column_count() const override { return static_cast<int>(rows_.definition().columns.size()); }
    xls_cell cell(int row, int column) const override
    {
        if (row == 0)
            return {xls_cell::kind::text, rows_.definition().columns[column].name};
        // The heading takes sheet row 0, so sheet row n is row n of the store; sheet columns count
        // from 0, the store's from 1.
        return cell_of(rows_.item(row, column + 1));
    }

private:
    const data_store& rows_;
};

QString field(const QString& text)
{
    if (!text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r') && !text.contains(u'"'))
        return text;
    QString quoted = text;
    // The inner quotes are doubled before the outer pair goes on, or that pair would be doubled
    // too: a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray text_file(const xls_sheet& cells)
{
    QString text;
    const int columns = cells.column_count();
    for (int row = 0; row < cells.row_count(); ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += u'\t';
            text += field(cells.cell(row, column).text);
        }
        text += QStringLiteral("\r\n");
    }
    return "\xEF\xBB\xBF" + text.toUtf8();
}

} // namespace

save_result save_as(const data_store& rows, const QString& path, export_format format)
{
    // store_sheet takes its column count and headings from the definition, so a store without one
    // must stop here.
    if (!rows.has_definition())
        return {QStringLiteral("没有数据对象, 无从保存")};
    return save_as(store_sheet(rows), 1, path, format);
}

save_result save_as(const xls_sheet& cells, int heading_rows, const QString& path, export_format format)
{
    QByteArray bytes;
    if (format == export_format::text) {
        bytes = text_file(cells);
    } else {
        xls_document document = xls_file(cells, heading_rows);
        if (!document.ok())
            return {document.reason};
        bytes = std::move(document.bytes);
    }
    // The commit is reached only when every byte was written; a short write counts as a failure.
    file_writer file(path);
    if (!file.open() || file.write(bytes) != bytes.size() || !file.commit())
        return {QStringLiteral("无法保存文件%1: %2").arg(path, file.errorString())};
    return {};
}

} // namespace vx
