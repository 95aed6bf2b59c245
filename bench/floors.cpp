// The floors: the same work done by the bare toolkit and by SQLite alone, in the same run as the desk.
// SQLite's own backup takes turns with the desk's, in backup_bench.cpp.

#include "bench/bare_sqlite.h"
#include "bench/bench_desk.h"
#include "bench/benchmarks.h"
#include "bench/periods.h"
#include "bench/start_probe.h"
#include "database/line_amount.h"

#include <QDir>

#include <string>

#include <benchmark/benchmark.h>

namespace bench {

namespace {

// One GROUP BY over the lines of the period's receipts that were not voided, with each group's quantity
// and amount, as the statistics add them up.
std::string grouped_period()
{
    return ("SELECT 收费记录.收费代码, SUM(CAST(ROUND(收费记录.数量 * 100) AS INTEGER)), 收费记录.价格, " +
            books::sum_of_lines_in_yuan() +
            " FROM 收费记录 JOIN 发票记录 ON 发票记录.发票编号 = 收费记录.发票编号 "
            "WHERE 发票记录.发生时间 >= ?1 AND 发票记录.发生时间 <= ?2 AND 发票记录.作废 = '0' "
            "GROUP BY 收费记录.收费代码, 收费记录.价格")
        .toStdString();
}

// The receipts of the period that were not voided, each with its amount.
std::string receipts_of_period()
{
    return ("SELECT 发票记录.流水编号, 发票记录.发票编号, 发票记录.发生时间, 发票记录.姓名, "
            "发票记录.收费人员, 发票记录.作废, 发票记录.科室, " +
            books::sum_of_lines_in_yuan() +
            " FROM 发票记录 LEFT JOIN 收费记录 ON 收费记录.发票编号 = 发票记录.发票编号 "
            "WHERE 发票记录.发生时间 >= ?1 AND 发票记录.发生时间 <= ?2 AND 发票记录.作废 = '0' "
            "GROUP BY 发票记录.流水编号 ORDER BY 发票记录.流水编号")
        .toStdString();
}

void read_period(benchmark::State& state, const std::string& sql, period (*of)())
{
    bare_sqlite books(large_books());
    const period read = of();
    const std::vector<QString> bound = {vx::to_text(read.begin), vx::to_text(read.end)};
    // The first pass brings the pages into memory, as the desk's own first pass does.
    std::int64_t rows = books.read_all(sql.c_str(), bound);
    for (auto _ : state)
        rows = books.read_all(sql.c_str(), bound);
    state.counters["rows"] = static_cast<double>(rows);
}

void bare_window(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(seconds_to_first_paint("bench_bare_window", QDir::currentPath()));
}

} // namespace

void register_floors()
{
    benchmark::RegisterBenchmark("floor/bare_window", bare_window)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(10);
    timed(benchmark::RegisterBenchmark("floor/grouped_day", read_period, grouped_period(), last_day_period));
    timed(benchmark::RegisterBenchmark("floor/grouped_month", read_period, grouped_period(),
                                       last_month_period));
    timed(
        benchmark::RegisterBenchmark("floor/grouped_year", read_period, grouped_period(), last_year_period));
    timed(benchmark::RegisterBenchmark("floor/year_query", read_period, receipts_of_period(),
                                       last_year_period));
}

} // namespace bench
