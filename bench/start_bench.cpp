// The desk's start on the ten years' books, from the program's start until the sign-in window has
// been painted, and SQLite's quick check of the books that follows on a thread of its own.

#include "app/shell/desk_settings.h"
#include "bench/bench_desk.h"
#include "bench/benchmarks.h"
#include "bench/start_probe.h"
#include "runtime/sql/file_check.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace bench {

namespace {

void start(benchmark::State& state)
{
    // The desk's working folder points to the books; its first start writes the rest of its settings.
    const QString folder = QDir::current().absoluteFilePath("start");
    QDir().mkpath(folder);
    desk::desk_settings settings{.path = QFileInfo(large_books()).absolutePath()};
    if (!desk::save_settings(QDir(folder).absoluteFilePath(desk::settings_file_name), settings))
        throw std::runtime_error("the desk's settings cannot be written");
    seconds_to_first_paint("bench_desk_start", folder, "win_denglu");
    for (auto _ : state)
        state.SetIterationTime(seconds_to_first_paint("bench_desk_start", folder, "win_denglu"));
}

/// Over a second on these books: the desk runs it after the window has painted, so the start's figure
/// holds none of it, and the cashier may type meanwhile.
void books_check(benchmark::State& state)
{
    for (auto _ : state) {
        if (vx::check_file(large_books(), vx::check_depth::quick) != vx::file_health::whole)
            throw std::runtime_error("the books fail their quick check");
    }
}

} // namespace

void register_start()
{
    benchmark::RegisterBenchmark("start/sign_in_window", start)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(10);
    timed(benchmark::RegisterBenchmark("start/books_check", books_check))->Iterations(3);
}

} // namespace bench
