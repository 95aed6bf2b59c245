// Listing the year's receipts in the receipts browser, sorting the charged ones by a click on a
// title and paging through them with the bar.

#include "bench/benchmarks.h"
#include "bench/browser_sheet.h"

namespace bench {

namespace {

int list_year(browser_sheet& shown)
{
    shown.command("C");
    return shown.charged().row_count();
}

void list(benchmark::State& state)
{
    browser_sheet shown;
    shown.type_period(last_year_period());
    // The first pass brings the pages into memory, as it does for the bare query.
    int rows = list_year(shown);
    for (auto _ : state)
        rows = list_year(shown);
    state.counters["rows"] = rows;
}

/// A click on the title of the payer's name, ascending and descending in turn.
void sort_by_title(benchmark::State& state)
{
    browser_sheet shown;
    shown.type_period(last_year_period());
    list_year(shown);
    for (auto _ : state)
        shown.click_title("姓名");
    state.SetLabel(shown.charged().describe(u"姓名_t.text").toStdString());
}

void page(benchmark::State& state)
{
    browser_sheet shown;
    shown.type_period(last_year_period());
    list_year(shown);
    for (auto _ : state) {
        if (shown.charged().last_row_on_page() >= shown.charged().row_count())
            shown.command("B");
        shown.command("D");
    }
    state.counters["row"] = shown.charged().get_row();
}

} // namespace

void register_listing()
{
    timed(benchmark::RegisterBenchmark("list/year", list));
    timed(benchmark::RegisterBenchmark("list/sort_by_title", sort_by_title));
    timed(benchmark::RegisterBenchmark("list/page", page));
}

} // namespace bench
