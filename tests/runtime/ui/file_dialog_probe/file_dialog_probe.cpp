// The desk's save dialog in a process of its own, started as the desk starts, for Qt reads the
// system's locale once, as the toolkit starts: each locale needs a process. It opens the dialog on
// the folder given, prints the C library's locale of characters, the listing's titles and then each
// row as name, size, kind and date, tab-separated, and cancels. With a second argument it saves a picture of
// the dialog there first. Exit code 1 where the listing does not show within ten seconds.

#include "runtime/ui/application.h"
#include "runtime/ui/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTextStream>
#include <QTimer>

#include <clocale>

namespace {

void print_listing(const QFileSystemModel& model, const QModelIndex& folder)
{
    QTextStream out(stdout);
    out << std::setlocale(LC_CTYPE, nullptr) << '\n';
    QStringList titles;
    for (int column = 0; column < model.columnCount(folder); ++column)
        titles << model.headerData(column, Qt::Horizontal).toString();
    out << titles.join('\t') << '\n';
    for (int row = 0; row < model.rowCount(folder); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(folder); ++column)
            cells << model.index(row, column, folder).data().toString();
        out << cells.join('\t') << '\n';
    }
}

class probe final : public vx::application {
public:
    bool listed = false;

    void open(const QString& /*commandline*/) override
    {
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() < 2)
            return;
        const QString folder = arguments[1];
        const QString picture = arguments.value(2);
        const auto entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            const auto* model = dialog ? dialog->findChild<QFileSystemModel*>() : nullptr;
            const QModelIndex shown = model ? model->index(folder) : QModelIndex();
            // A row's kind and date come a little after its name.
            bool ready = model && model->rowCount(shown) == entries;
            for (int row = 0; ready && row < entries; ++row)
                ready = !model->index(row, 3, shown).data().toString().isEmpty();
            if (!ready && waited.elapsed() < 10'000)
                return;
            if (ready) {
                print_listing(*model, shown);
                listed = picture.isEmpty() || dialog->grab().save(picture);
            }
            poll.stop();
            if (dialog)
                dialog->reject();
        });
        poll.start(50);
        (void)vx::save_file_dialog("另存为", folder + "/", {{"文本文件", "*.txt"}}, "txt");
    }
};

} // namespace

int main(int argc, char** argv)
{
    probe program;
    const int code = vx::run(program, argc, argv);
    return code == 0 && program.listed ? 0 : 1;
}
