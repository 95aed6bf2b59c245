// The charging window: opening it, finding an item among 5,000 as the cashier types a code, and a
// charge from the payment confirmed until the next form is ready, the receipt stored and printed on
// the way.

#include "bench/bench_desk.h"
#include "bench/benchmarks.h"
#include "bench/charging_sheet.h"
#include "runtime/sql/transaction.h"

#include <QElapsedTimer>

#include <memory>

namespace bench {

namespace {

void open_sheet(benchmark::State& state)
{
    // The first opening reads the pages of the price list into memory.
    std::make_unique<charging_sheet>().reset();
    for (auto _ : state) {
        auto opened = std::make_unique<charging_sheet>();
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
}

/// The code typed letter by letter, the price list narrowed to it and painted each time.
void look_up_item(benchmark::State& state)
{
    charging_sheet sheet;
    const QString typed = "XCG";
    int letters = 0;
    int found = 0;
    for (auto _ : state) {
        found = sheet.panel().jg.narrow(typed.left(1 + letters++ % typed.size()));
        sheet.repaint();
    }
    state.counters["found"] = found;
}

constexpr int customers_in_turn = 10;

/// Customers at the ten years' books, then as many at books with 1,000 receipts, in turns, so that
/// both see the same disk: the time is the ten years', the thousand's is a counter beside it.
void charge(benchmark::State& state)
{
    double thousand_seconds = 0;
    int customer = 0;
    for (auto _ : state) {
        double ten_years_seconds = 0;
        for (const bool ten_years : {true, false}) {
            connect_desk(ten_years ? large_books() : small_books());
            charging_sheet sheet;
            for (int turn = 0; turn < customers_in_turn; ++turn) {
                desk_clock().advance(next_customer);
                sheet.fill_form(customer++);
                (ten_years ? ten_years_seconds : thousand_seconds) += sheet.charge();
            }
        }
        state.SetIterationTime(ten_years_seconds / customers_in_turn);
    }
    connect_desk(large_books());
    state.counters["thousand_receipts_ms"] =
        thousand_seconds * 1000 / (static_cast<double>(state.iterations()) * customers_in_turn);
}

} // namespace

void register_charging()
{
    timed(benchmark::RegisterBenchmark("open_charging_sheet", open_sheet));
    timed(benchmark::RegisterBenchmark("item_lookup", look_up_item));
    benchmark::RegisterBenchmark("charge", charge)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(8);
}

} // namespace bench
