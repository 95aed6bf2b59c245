// The desk's backup of the ten years' books into a folder of the minute, taking turns with SQLite's
// own backup and integrity check of the same file, so that both see the same disk.

#include "app/shell/books_backup.h"
#include "bench/bare_sqlite.h"
#include "bench/bench_desk.h"
#include "bench/benchmarks.h"
#include "bench/settle_disk.h"
#include "runtime/core/clock.h"
#include "runtime/sql/transaction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <stdexcept>

namespace bench {

namespace {

/// The bare backup API: every page in one step into a new file, and SQLite's integrity check of the
/// copy, which the desk makes before it calls a copy good.
void sqlite_backup(const QString& copy)
{
    bare_sqlite books(large_books());
    bare_sqlite target(copy, bare_sqlite::if_missing::create);
    sqlite3_backup* copying = sqlite3_backup_init(target.handle(), "main", books.handle(), "main");
    if (!copying || sqlite3_backup_step(copying, -1) != SQLITE_DONE ||
        sqlite3_backup_finish(copying) != SQLITE_OK)
        throw std::runtime_error("SQLite's backup failed");
    if (target.read_all("PRAGMA integrity_check") != 1)
        throw std::runtime_error("SQLite's backup is damaged");
}

double seconds_of(void (*work)(const QString&), const QString& argument)
{
    settle_disk();
    QElapsedTimer timer;
    timer.start();
    work(argument);
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void desk_backup(const QString&)
{
    if (!desk::back_up_books(vx::sqlca))
        throw std::runtime_error("the desk's backup failed");
}

void back_up(benchmark::State& state)
{
    const QString folder = desk::backup_folder(vx::now());
    const QString copy = QDir::current().absoluteFilePath("sqlite_backup.db");
    double sqlite_seconds = 0;
    int turns = 0;
    for (auto _ : state) {
        QFile::remove(copy);
        QDir(folder).removeRecursively();
        sqlite_seconds += seconds_of(sqlite_backup, copy);
        state.SetIterationTime(seconds_of(desk_backup, {}));
        ++turns;
    }
    QFile::remove(copy);
    QDir(folder).removeRecursively();
    state.counters["sqlite_backup_ms"] = sqlite_seconds * 1000 / turns;
}

} // namespace

void register_backup()
{
    benchmark::RegisterBenchmark("backup", back_up)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(4);
}

} // namespace bench
