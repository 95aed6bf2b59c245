/*
 * Sets up a desk for the benchmarks: a working folder with a large and a small set of books, a
 * connection, a signed-in administrator and a clock set by hand. open_desk builds the folder
 * afresh from cached books, while reopen_desk takes up the one an earlier open_desk left. Both
 * replace the shared state and finish in start_work, and the accessors may be called only after
 * one of them.
 */
#include "bench/bench_desk.h"

#include "app/common/globals.h"
#include "app/shell/first_books.h"
#include "bench/ten_years.h"
#include "database/pinyin_code.h"
#include "runtime/sql/transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <stdexcept>

namespace bench {

namespace {

struct desk_state {
    QString folder;
    QString large;
    QString small;
    vx::manual_clock clock{closing_time()};
};
// Shares its name with the namespace desk. Before :: the language looks only for namespaces and
// types, so desk::database_file_name still finds the namespace.
std::unique_ptr<desk_state> desk;

QString working_copy(const QString& cached, const QString& folder, const QString& name)
{
    const QString copy = QDir(folder).absoluteFilePath(name);
    // QFile::copy never overwrites, so a file of that name already in the folder makes this throw;
    // open_desk empties the folder first.
    if (!QFile::copy(cached, copy))
        throw std::runtime_error("the books cannot be copied into the working folder");
    return copy;
}

void start_work()
{
    // Paths relative to the current folder, such as a settings file's, now resolve inside the
    // working folder.
    QDir::setCurrent(desk->folder);
    if (!books::define_functions(vx::sqlca))
        throw std::runtime_error("the desk's functions cannot be defined");
    connect_desk(desk->large);
    shoufeirenyuan = "管理员";
    renyuanbianhao = "01";
    quanxian = right::administrator;
}

} // namespace

void open_desk(const QString& folder)
{
    desk = std::make_unique<desk_state>();
    desk->folder = QDir(folder).absoluteFilePath("desk");
    QDir(desk->folder).removeRecursively();
    if (!QDir().mkpath(desk->folder))
        throw std::runtime_error("the working folder cannot be made");
    desk->large =
        working_copy(ten_years_of_books(folder, large_receipts), desk->folder, desk::database_file_name);
    desk->small =
        working_copy(ten_years_of_books(folder, small_receipts), desk->folder, "thousand_receipts.db");
    start_work();
}

void reopen_desk(const QString& folder)
{
    desk = std::make_unique<desk_state>();
    desk->folder = QDir(folder).absoluteFilePath("desk");
    desk->large = QDir(desk->folder).absoluteFilePath(desk::database_file_name);
    desk->small = QDir(desk->folder).absoluteFilePath("thousand_receipts.db");
    start_work();
    // The next customer comes after the last one charged there.
    const std::optional<vx::datetime> last =
        vx::sqlca.select_row("SELECT MAX(发生时间) FROM 发票记录")[0].to_datetime();
    if (!last)
        throw std::runtime_error("the books hold no receipt");
    // Moves the clock past the newest receipt; at its starting time, new receipts could fall
    // before those already stored.
    desk->clock.set(*last + next_customer);
}

QString large_books()
{
    return desk->large;
}

QString small_books()
{
    return desk->small;
}

void connect_desk(const QString& books)
{
    if (!vx::sqlca.connect_to_file(books))
        throw std::runtime_error("the desk cannot connect to " + books.toStdString());
}

// The reference holds until the next open_desk or reopen_desk, which destroys the state that owns
// the clock.
vx::manual_clock& desk_clock()
{
    return desk->clock;
}

vx::print_destination printouts()
{
    return {.folder = QDir(desk->folder).absoluteFilePath("printouts")};
}

} // namespace bench
