#include "runtime/data/export.h"

#include "runtime/data/xls_workbook.h"

#include <QSaveFile>

namespace vx {

namespace {

QString field(const QString& text)
{
    if (!text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r') && !text.contains(u'"'))
        return text;
    QString quoted = text;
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {QStringLiteral("无法保存文件%1: %2").arg(path, file.errorString())};
    return {};
}

} // namespace vx
