// Settling the last day, month and year of the ten years in their settlement sheets, with the
// statistics grid and the printed report, as the operator does it.

#include "app/common/globals.h"
#include "app/settlement/daily_conditions.h"
#include "app/settlement/rollup_conditions.h"
#include "app/settlement/settlement_ledger.h"
#include "app/settlement/settlement_report.h"
#include "bench/bench_desk.h"
#include "bench/benchmarks.h"
#include "bench/settlement_sheet.h"
#include "bench/ten_years.h"
#include "runtime/core/format.h"
#include "runtime/data/data_store.h"

#include <stdexcept>

namespace bench {

namespace {

/// The conditions that the panel of a kind proposes and fills in, for the last period.
desk::condition_row conditions(const desk::settlement_kind& kind)
{
    if (!kind.rolls_up()) {
        const desk::daily_proposal proposed = desk::propose_daily(vx::sqlca);
        if (proposed.outcome != desk::daily_proposal::outcome::proposed)
            throw std::runtime_error("no daily proposal");
        return proposed.row;
    }
    const desk::rollup_proposal proposed = desk::propose_rollup(vx::sqlca, kind);
    if (!proposed.begin || !proposed.end)
        throw std::runtime_error("no proposal for " + kind.code.toStdString());
    desk::condition_row row;
    for (const auto& [column, day] : {std::pair{desk::condition_column::begin, *proposed.begin},
                                      std::pair{desk::condition_column::end, *proposed.end}}) {
        const desk::condition_check checked =
            desk::check_rollup(vx::sqlca, kind, row, column, vx::format(vx::datetime{day}, u"yyyy-mm-dd"));
        if (checked.verdict != desk::verdict::accepted)
            throw std::runtime_error("the proposal is refused: " + checked.notice.toStdString());
        row = checked.row;
    }
    return row;
}

QString flag_of_last(const desk::settlement_kind& kind)
{
    return desk::flag_of(last_day(), kind.flag_length);
}

/// Settles, retrieves the statistics and prepares the report, up to where the desk asks whether to
/// print it; answers the count of statistics rows, and leaves the report in `report`.
int settle_and_report(const desk::settlement_kind& kind, const desk::condition_row& row,
                      vx::data_store& report)
{
    const QString flag = flag_of_last(kind);
    const desk::settlement_outcome settled = desk::settle(vx::sqlca, kind, row, flag, shoufeirenyuan);
    if (settled.verdict != desk::verdict::accepted)
        throw std::runtime_error("not settled: " + settled.notice.toStdString());
    vx::data_store grid(u"dw_tongji_group");
    grid.set_transaction(vx::sqlca);
    const int rows = grid.retrieve({settled.row.begin, settled.row.end});
    const desk::settlement_report shown{.begin = settled.row.begin,
                                        .end = settled.row.end,
                                        .begin_number = settled.row.begin_number,
                                        .end_number = settled.row.end_number,
                                        .filled_in_by = shoufeirenyuan,
                                        .title = desk::report_title(kind, flag, false)};
    if (rows < 0 || !desk::prepare_settlement_report(report, vx::sqlca, shown))
        throw std::runtime_error("no statistics or report");
    return rows;
}

void forget(const desk::settlement_kind& kind)
{
    if (!vx::sqlca.execute("DELETE FROM 结帐记录 WHERE 标志 = ?1", {flag_of_last(kind)}).ok() ||
        !vx::sqlca.commit())
        throw std::runtime_error("the settlement cannot be taken back");
}

void settle_period(benchmark::State& state, const desk::settlement_kind* kind)
{
    // A month rolls up the last day, a year the last month: they are settled first.
    std::vector<const desk::settlement_kind*> before;
    for (const desk::settlement_kind* lower : {&desk::daily_settlement, &desk::monthly_settlement}) {
        if (lower->flag_length > kind->flag_length) {
            vx::data_store report;
            settle_and_report(*lower, conditions(*lower), report);
            before.push_back(lower);
        }
    }
    int rows = 0;
    {
        settlement_sheet sheet(*kind);
        // The first pass brings the pages into memory, as it does for the bare query.
        sheet.settle();
        forget(*kind);
        sheet.propose();
        for (auto _ : state) {
            rows = sheet.settle();
            state.PauseTiming();
            forget(*kind);
            sheet.propose();
            state.ResumeTiming();
        }
    }
    for (auto lower = before.rbegin(); lower != before.rend(); ++lower)
        forget(**lower);
    state.counters["rows"] = rows;
}

/// The year's report on paper, once the operator answers that it is to be printed.
void print_year_report(benchmark::State& state)
{
    const std::vector<const desk::settlement_kind*> kinds = {
        &desk::daily_settlement, &desk::monthly_settlement, &desk::yearly_settlement};
    vx::data_store report;
    for (const desk::settlement_kind* kind : kinds)
        settle_and_report(*kind, conditions(*kind), report);
    for (auto _ : state) {
        if (!vx::print(report, {}, printouts()).ok)
            throw std::runtime_error("the report is not printed");
    }
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind)
        forget(**kind);
}

} // namespace

void register_settlement()
{
    timed(benchmark::RegisterBenchmark("settle/day", settle_period, &desk::daily_settlement));
    timed(benchmark::RegisterBenchmark("settle/month", settle_period, &desk::monthly_settlement));
    timed(benchmark::RegisterBenchmark("settle/year", settle_period, &desk::yearly_settlement));
    timed(benchmark::RegisterBenchmark("print/year_report", print_year_report));
}

} // namespace bench
