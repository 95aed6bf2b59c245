/*
 * Measures how much memory the desk holds, in a child process whose printed lines become the
 * benchmark's counters. The parent starts its own program again and waits; the child goes through
 * run_footprint and writes a name and a figure per line. Names must therefore hold no space, and
 * other two-word lines on standard output would be taken for figures.
 */
#include "bench/footprint.h"

#include "bench/bench_desk.h"
#include "bench/benchmarks.h"
#include "bench/browser_sheet.h"
#include "bench/charging_sheet.h"
#include "bench/periods.h"
#include "runtime/sql/transaction.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>

#include <cstdio>
#include <optional>

namespace bench {

namespace {

// The baseline is read after customer 100, so growth covers the 4,900 charges that follow.
constexpr int warm_charges = 100;
constexpr int charges = 5000;

void say(const char* name, double megabytes)
{
    std::printf("%s %.1f\n", name, megabytes);
    // Sends each figure on at once instead of leaving it in the buffer.
    std::fflush(stdout);
}

void footprint(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess measured;
        measured.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        measured.start(QCoreApplication::applicationFilePath(), {footprint_option});
        // -1 waits without a time limit, as the child's charges take long; a child that does not
        // start or exits with an error yields no counters.
        if (!measured.waitForFinished(-1) || measured.exitCode() != 0) {
            state.SkipWithError("the footprint was not measured");
            return;
        }
        for (const QByteArray& line : measured.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            // The piece after the last line break is empty, makes one part and is passed over.
            if (parts.size() == 2)
                state.counters[parts[0].toStdString()] = parts[1].toDouble();
        }
    }
}

} // namespace

std::optional<double> resident_megabytes()
{
    // The kernel's own account; a system without it has no figure.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel counts in kB: "VmRSS: 204800 kB" gives 200 megabytes.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    }
    return std::nullopt;
}

int run_footprint()
{
    const auto measure = [](const char* name) {
        // Pending events are handled first, so that their work is in the figure.
        QApplication::processEvents();
        const std::optional<double> resident = resident_megabytes();
        if (resident)
            say(name, *resident);
        return resident.value_or(0);
    };
    charging_sheet form;
    measure("charging_form_mb");
    {
        // The block closes the browser before the charges begin, while the charging form stays
        // open throughout.
        browser_sheet browser;
        browser.type_period(last_year_period());
        browser.command("C");
        measure("year_listed_mb");
    }
    // The first charges fill the caches of fonts, statements and pages; what grows after them stays.
    double warm = 0;
    for (int customer = 1; customer <= charges; ++customer) {
        desk_clock().advance(next_customer);
        form.fill_form(customer);
        form.charge();
        if (customer == warm_charges)
            warm = measure("after_first_charges_mb");
    }
    say("growth_mb", measure("after_all_charges_mb") - warm);
    // Clears away the prints that the charges left.
    QDir(printouts().folder).removeRecursively();
    return 0;
}

void register_footprint()
{
    benchmark::RegisterBenchmark("memory/footprint", footprint)->Iterations(1)->Unit(benchmark::kSecond);
}

} // namespace bench
