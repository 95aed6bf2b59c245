// A charge at the desk: from the payment confirmed until the next form is ready, the receipt stored
// and printed on the way; and finding an item in the price list as the cashier types.

#include "app/charging/item_lookup.h"
#include "bench/bench_desk.h"
#include "bench/benchmarks.h"
#include "bench/desk_form.h"
#include "bench/list_window.h"
#include "database/pinyin_code.h"

#include <QElapsedTimer>

#include <functional>
#include <stdexcept>

namespace bench {

namespace {

double seconds_of(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

/// Customers in turn at a desk with ten years of books and at one with a thousand receipts, so that
/// both see the same disk: the time is the ten years', the thousand's is a counter beside it.
void charge(benchmark::State& state)
{
    vx::transaction small;
    if (!books::define_functions(small) || !small.connect_to_file(small_books()))
        throw std::runtime_error("the small books cannot be opened");
    desk_form ten_years(vx::sqlca);
    desk_form thousand(small);
    double thousand_seconds = 0;
    int customer = 0;
    for (auto _ : state) {
        desk_clock().advance(next_customer);
        ten_years.type_lines(customer);
        thousand.type_lines(customer);
        ++customer;
        thousand_seconds += seconds_of([&] { thousand.charge(); });
        state.SetIterationTime(seconds_of([&] { ten_years.charge(); }));
    }
    state.counters["thousand_receipts_ms"] = thousand_seconds * 1000 / customer;
}

/// What the cashier types into a code cell, letter by letter, and the price list filtered to it.
void look_up_item(benchmark::State& state)
{
    list_window shown(u"dw_shoufeijiage");
    shown.list().retrieve();
    const QString typed = "XCG";
    int letters = 0;
    for (auto _ : state) {
        const QString part = typed.left(1 + letters++ % typed.size());
        if (!shown.list().set_filter(vx::items_containing(part)))
            throw std::runtime_error("the filter is refused");
        shown.list().filter();
        shown.repaint();
    }
    state.counters["found"] = shown.list().row_count();
}

} // namespace

void register_charging()
{
    timed(benchmark::RegisterBenchmark("item_lookup", look_up_item));
    benchmark::RegisterBenchmark("charge", charge)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->MinTime(2);
}

} // namespace bench
