#include "runtime/paint/printing.h"

#include "runtime/core/clock.h"
#include "runtime/core/file_writer.h"
#include "runtime/core/format.h"
#include "runtime/core/owner_only.h"
#include "runtime/paint/paper_layout.h"
#include "runtime/paint/print_queue.h"
#include "runtime/paint/report_pages.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace vx {

namespace {

/// A PDF is painted at a printer's high resolution, so that on paper and on screen it looks alike.
constexpr int pdf_resolution = 1200;

QString document_name(const data_store& store)
{
    const QString given = store.definition().print.document_name.trimmed();
    return given.isEmpty() ? store.dataobject() : given;
}

/// A name in the folder that no file has yet: the document's name and the moment, with a number after
/// it where a file of that name is there already. Empty where every number is taken.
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
        const QString path = directory.absoluteFilePath(name + QStringLiteral(".pdf"));
        if (!QFileInfo::exists(path)) {
            return path;
        }
    }
    return {};
}

print_result failed(const QString& destination, const QString& error)
{
    return {.ok = false, .destination = destination, .error = error};
}

/// Paints the chosen pages of the store, copy after copy, as a PDF onto `device`. Empty where it is
/// painted; otherwise why not, naming the place as `named`. Whether the device took every byte is the
/// device's to say.
QString write_pdf(const data_store& store, const print_options& options, QIODevice& device,
                  const QString& named)
{
    QPdfWriter pdf(&device);
    pdf.setResolution(pdf_resolution);
    pdf.setTitle(document_name(store));
    report_pages pages(store, paint_target::paper);
    if (!pdf.setPageLayout(pages.page_layout())) {
        return QStringLiteral("打印机%1不能使用这种纸张!").arg(named);
    }
    const std::vector<int> chosen = pages_in_range(options.pages, pages.page_count());
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return QStringLiteral("无法开始打印到%1!").arg(named);
    }
    bool first = true;
    for (int run = 0; run < options.copies; ++run) {
        for (const int page : chosen) {
            if (!first && !pdf.newPage()) {
                painter.end();
                return QStringLiteral("打印到%1时出错!").arg(named);
            }
            first = false;
            pages.paint(painter, page);
        }
    }
    if (!painter.end()) {
        return QStringLiteral("打印到%1时出错!").arg(named);
    }
    return {};
}

/// A new PDF in the folder, which is made for its owner alone where it is missing, as is the PDF. The
/// PDF appears whole or not at all: where the disk fills, nothing is left of it.
print_result print_to_folder(const data_store& store, const print_options& options, const QString& folder)
{
    const QString shown = QDir(folder).absolutePath();
    if (!make_owner_only_path(folder)) {
        return failed(shown, QStringLiteral("无法建立打印文件夹%1!").arg(shown));
    }
    const QString where = new_pdf(folder, document_name(store));
    // Kept: a PDF of that name that another desk in the folder made meanwhile is not written over.
    file_writer file(where, file_writer::existing::kept);
    if (where.isEmpty() || !file.open()) {
        return failed(shown, QStringLiteral("无法在%1中写入打印文件!").arg(shown));
    }
    if (const QString error = write_pdf(store, options, file, where); !error.isEmpty()) {
        return failed(where, error);
    }
    if (!file.commit()) {
        return failed(where, QStringLiteral("无法写入打印文件%1: %2").arg(where, file.errorString()));
    }
    return {.ok = true, .destination = where};
}

/// What keeps the queue from printing, as the status bar adds it to the queue's name.
QString trouble_words(queue_trouble trouble)
{
    switch (trouble) {
    case queue_trouble::none:
        return {};
    case queue_trouble::paused:
        return QStringLiteral("(已暂停)");
    case queue_trouble::rejecting:
        return QStringLiteral("(不接受打印任务)");
    case queue_trouble::gone:
        return QStringLiteral("(已不存在)");
    case queue_trouble::unreachable:
        return QStringLiteral("(打印服务没有响应)");
    case queue_trouble::not_printed:
    case queue_trouble::failed:
        break;
    }
    return QStringLiteral("(打印服务出错)");
}

QString refusal(const queue_answer& answer, const QString& queue)
{
    switch (answer.trouble) {
    case queue_trouble::paused:
        return QStringLiteral("打印机%1已暂停, 没有打印!").arg(queue);
    case queue_trouble::rejecting:
        return QStringLiteral("打印机%1不接受打印任务!").arg(queue);
    case queue_trouble::gone:
        return QStringLiteral("找不到打印机%1!").arg(queue);
    case queue_trouble::unreachable:
        return QStringLiteral("打印服务没有响应, 没有打印到%1!").arg(queue);
    case queue_trouble::not_printed:
        return QStringLiteral("打印机%1没有打印这项任务, 已将它撤销!").arg(queue);
    case queue_trouble::none:
    case queue_trouble::failed:
        break;
    }
    return answer.detail.isEmpty() ? QStringLiteral("打印到%1时出错!").arg(queue)
                                   : QStringLiteral("打印到%1时出错: %2!").arg(queue, answer.detail);
}

/// The document goes to the queue as the PDF that the folder would get, made in memory: no file of it
/// is left anywhere.
print_result print_to_queue(const data_store& store, const print_options& options, const QString& queue)
{
    QByteArray pdf;
    QBuffer document(&pdf);
    if (!document.open(QIODevice::WriteOnly)) {
        return failed(queue, QStringLiteral("无法准备打印到%1的文件!").arg(queue));
    }
    if (const QString error = write_pdf(store, options, document, queue); !error.isEmpty()) {
        return failed(queue, error);
    }
    document.close();
    if (pdf.isEmpty()) {
        return failed(queue, QStringLiteral("打印到%1时出错!").arg(queue));
    }
    if (const queue_answer answer = send_pdf(queue, document_name(store), pdf);
        answer.trouble != queue_trouble::none) {
        return failed(queue, refusal(answer, queue));
    }
    return {.ok = true, .destination = queue};
}

/// The queue that the desk last found as the print system's default, and on which server.
struct known_queue {
    QString server;
    QString name;
};

known_queue& last_known_queue()
{
    static known_queue known;
    return known;
}

std::vector<const print_watch*>& watches()
{
    static std::vector<const print_watch*> all;
    return all;
}

} // namespace

QString print_destination::describe() const
{
    return printer.isEmpty() ? QDir(folder).absolutePath() : printer;
}

QString printouts_folder()
{
    return QDir::current().absoluteFilePath(QStringLiteral("printouts"));
}

namespace {

/// Where prints go, as the print system's default queue `found` says.
print_destination destination_of(const default_queue_answer& found)
{
    const QString server = print_server();
    known_queue& known = last_known_queue();
    if (!found.name.isEmpty()) {
        known = {.server = server, .name = found.name};
        return {.printer = found.name};
    }
    if (!known.name.isEmpty() && known.server == server) {
        return {.printer = known.name};
    }
    return {.folder = printouts_folder()};
}

} // namespace

print_destination default_destination()
{
    return destination_of(default_queue());
}

QString next_print_place()
{
    // The default queue's answer says what keeps it from printing; a server that did not answer is not
    // asked again, since the cashier waits on every question.
    const default_queue_answer found = default_queue();
    const print_destination next = destination_of(found);
    if (next.printer.isEmpty()) {
        return next.describe();
    }
    const bool answered = next.printer == found.name || found.trouble == queue_trouble::unreachable;
    return next.printer + trouble_words(answered ? found.trouble : trouble_of(next.printer));
}

print_watch::print_watch(std::function<void(const QString&)> told) : told_(std::move(told))
{
    watches().push_back(this);
}

print_watch::~print_watch()
{
    std::erase(watches(), this);
}

print_result print(const data_store& store, const print_options& options,
                   const print_destination& destination)
{
    if (options.copies <= 0) {
        return {.ok = true, .destination = destination.describe()};
    }
    print_result done = destination.printer.isEmpty() ? print_to_folder(store, options, destination.folder)
                                                      : print_to_queue(store, options, destination.printer);
    if (!watches().empty()) {
        const QString next = next_print_place();
        for (const print_watch* watch : watches()) {
            watch->tell(next);
        }
    }
    return done;
}

} // namespace vx
