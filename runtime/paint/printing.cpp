#include "runtime/paint/printing.h"

#include "runtime/core/clock.h"
#include "runtime/core/format.h"
#include "runtime/paint/paper_layout.h"
#include "runtime/paint/report_pages.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace vx {

namespace {

QString document_name(const data_store& store)
{
    const QString given = store.definition().print.document_name.trimmed();
    return given.isEmpty() ? store.dataobject() : given;
}

/// Reserves a file name in the folder that no file has yet: the document's name and the moment, with a
/// number after it where a file of that name is there already. Empty where the folder cannot be written.
QString new_pdf(const QString& folder, const QString& document)
{
    static const QRegularExpression unsafe(QStringLiteral(R"([\\/:*?"<>|\s]+)"));
    QString stem = QString(document).replace(unsafe, QStringLiteral("_"));
    if (stem.isEmpty()) {
        stem = QStringLiteral("print");
    }
    stem += QLatin1Char('-') + format(value(now()), u"yyyymmdd-hhmmss");
    const QDir directory(folder);
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const QString name = attempt == 1 ? stem : stem + QStringLiteral("-%1").arg(attempt);
        QFile file(directory.absoluteFilePath(name + QStringLiteral(".pdf")));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return file.fileName();
        }
        if (!file.exists()) {
            return {};
        }
    }
    return {};
}

print_result failed(const QString& destination, const QString& error)
{
    return {.ok = false, .destination = destination, .error = error};
}

} // namespace

QString print_destination::describe() const
{
    return printer.isEmpty() ? QDir(folder).absolutePath() : printer;
}

print_destination default_destination()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) {
        return {.printer = printer.printerName()};
    }
    return {.folder = QDir::current().absoluteFilePath(QStringLiteral("printouts"))};
}

print_result print(const data_store& store, const print_options& options,
                   const print_destination& destination)
{
    if (options.copies <= 0) {
        return {.ok = true, .destination = destination.describe()};
    }
    QPrinter printer(QPrinter::HighResolution);
    QString where = destination.printer;
    if (where.isEmpty()) {
        if (!QDir().mkpath(destination.folder)) {
            return failed(destination.describe(),
                          QStringLiteral("无法建立打印文件夹%1!").arg(destination.describe()));
        }
        where = new_pdf(destination.folder, document_name(store));
        if (where.isEmpty()) {
            return failed(destination.describe(),
                          QStringLiteral("无法在%1中写入打印文件!").arg(destination.describe()));
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(where);
    } else {
        printer.setPrinterName(where);
        if (!printer.isValid()) {
            return failed(where, QStringLiteral("找不到打印机%1!").arg(where));
        }
    }

    report_pages pages(store, paint_target::paper);
    printer.setFullPage(true);
    printer.setDocName(document_name(store));
    const auto undone = [&](const QString& error) {
        if (destination.printer.isEmpty()) {
            QFile::remove(where);
        }
        return failed(where, error);
    };
    if (!printer.setPageLayout(pages.page_layout())) {
        return undone(QStringLiteral("打印机%1不能使用这种纸张!").arg(where));
    }
    int runs = options.copies;
    if (printer.supportsMultipleCopies()) {
        printer.setCopyCount(options.copies);
        printer.setCollateCopies(true);
        runs = 1;
    }
    const std::vector<int> chosen = pages_in_range(options.pages, pages.page_count());
    QPainter painter;
    if (!painter.begin(&printer)) {
        return undone(QStringLiteral("无法开始打印到%1!").arg(where));
    }
    bool first = true;
    for (int run = 0; run < runs; ++run) {
        for (const int page : chosen) {
            if (!first && !printer.newPage()) {
                painter.end();
                return undone(QStringLiteral("打印到%1时出错!").arg(where));
            }
            first = false;
            pages.paint(painter, page);
        }
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return undone(QStringLiteral("打印到%1时出错!").arg(where));
    }
    return {.ok = true, .destination = where};
}

} // namespace vx
