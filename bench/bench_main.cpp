// The desk's benchmark: ten years of books, the desk's own code paths beside their floors, and the
// table of targets at the end. Not a test: it is run by hand, as docs/performance.md says.
//
//     vennox_bench [--table=FILE] [Google Benchmark's options]
//
// The books are made on the first run and kept in the benchmark's build folder.

#include "bench/bench_desk.h"
#include "bench/benchmarks.h"
#include "bench/footprint.h"
#include "bench/targets.h"
#include "runtime/ui/application.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

QtMessageHandler standard_handler = nullptr;

/// The offscreen platform says, for every window, what a desktop would do that it cannot.
void quiet_platform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith("This plugin does not support") || text.startsWith("QStandardPaths:"))
        return;
    if (standard_handler)
        standard_handler(type, context, text);
}

/// The benchmark answers only the dialogs it expects: a box that stays up for a few seconds is a
/// failure of the desk, said with the box's texts, and ends the run rather than waiting for a cashier.
void watch_for_boxes()
{
    auto* watch = new QTimer(qApp);
    static int seen = 0;
    QObject::connect(watch, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            seen = 0;
            return;
        }
        if (++seen < 6)
            return;
        std::cerr << "an unexpected box:";
        for (const QLabel* label : modal->findChildren<QLabel*>())
            std::cerr << ' ' << label->text().toStdString();
        std::cerr << '\n';
        std::abort();
    });
    watch->start(500);
}

/// Takes --table=FILE out of the arguments.
std::string table_file(int& argc, char** argv)
{
    std::string file;
    int kept = 0;
    for (int index = 0; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument.starts_with("--table="))
            file = argument.substr(8);
        else
            argv[kept++] = argv[index];
    }
    argc = kept;
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standard_handler = qInstallMessageHandler(quiet_platform);
    const std::string table = table_file(argc, argv);
    if (argc != 2 || argv[1] != std::string_view(bench::footprint_option))
        benchmark::Initialize(&argc, argv);
    vx::read_system_locale_as_chinese();
    QApplication toolkit(argc, argv);
    toolkit.setQuitOnLastWindowClosed(false);
    vx::prepare_toolkit();
    watch_for_boxes();

    const bool footprint = argc == 2 && argv[1] == std::string_view(bench::footprint_option);
    try {
        // The footprint's process works at the desk that the benchmark's process opened.
        if (footprint)
            bench::reopen_desk(BENCH_BOOKS_FOLDER);
        else
            bench::open_desk(BENCH_BOOKS_FOLDER);
        if (footprint)
            return bench::run_footprint();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    bench::register_floors();
    bench::register_start();
    bench::register_settlement();
    bench::register_listing();
    bench::register_charging();
    bench::register_backup();
    bench::register_footprint();

    bench::figures measured;
    benchmark::RunSpecifiedBenchmarks(&measured);
    benchmark::Shutdown();

    std::cout << '\n';
    const bool met = bench::write_targets(measured, std::cout);
    if (!table.empty()) {
        std::ofstream out(table);
        static_cast<void>(bench::write_targets(measured, out));
    }
    return met ? 0 : 2;
}
