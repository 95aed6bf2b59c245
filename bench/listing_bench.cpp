// Listing the year's charged receipts in the framework's data window, sorting them by a click on a
// title and paging through them.

#include "bench/bench_desk.h"
#include "bench/benchmarks.h"
#include "bench/list_window.h"
#include "bench/periods.h"

#include <QTest>
#include <QWidget>

namespace bench {

namespace {

int list_year(list_window& shown)
{
    const period year = last_year_period();
    const int rows = shown.list().retrieve({year.begin, year.end});
    shown.repaint();
    return rows;
}

void list_year(benchmark::State& state)
{
    list_window shown(u"dw_shoufeiqingkuang");
    // The first pass brings the pages into memory, as it does for the bare query.
    int rows = list_year(shown);
    for (auto _ : state)
        rows = list_year(shown);
    state.counters["rows"] = rows;
}

/// A click on the title of the payer's name, ascending and descending in turn.
void sort_by_title(benchmark::State& state)
{
    list_window shown(u"dw_shoufeiqingkuang");
    list_year(shown);
    QWidget* rows = shown.rows();
    for (auto _ : state) {
        QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(330, 8));
        shown.repaint();
    }
    state.SetLabel(shown.list().describe(u"姓名_t.text").toStdString());
}

void page(benchmark::State& state)
{
    list_window shown(u"dw_shoufeiqingkuang");
    list_year(shown);
    QWidget* view = shown.view();
    view->setFocus();
    for (auto _ : state) {
        QTest::keyClick(view, Qt::Key_PageDown);
        view->repaint();
    }
    state.counters["row"] = shown.list().get_row();
}

} // namespace

void register_listing()
{
    timed(benchmark::RegisterBenchmark("list/year", list_year));
    timed(benchmark::RegisterBenchmark("list/sort_by_title", sort_by_title));
    timed(benchmark::RegisterBenchmark("list/page", page));
}

} // namespace bench
