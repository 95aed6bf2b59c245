/*
 * Plays a desk day by day and compares each stored settlement with sums kept by the test itself.
 * charge_the_day must run before settle_the_day, which settles at 18:00 what was charged that
 * morning. The loop gathers the daily sums by month and year, and settle_rollup then books months
 * from days and the year from months. Each level must be settled before the one above it.
 */
#include "app/common/desk.h"
#include "app/settlement/daily_conditions.h"
#include "runtime/core/clock.h"
#include "tests/app/support/settlement_books.h"

#include <map>

namespace desk {
namespace {

using namespace std::chrono;

// Five weeks at the desk, from 28 November 2026 to 3 January 2027: receipts with fractional quantities,
// refunds and voids every day, a price rise on 15 December, each day settled in the evening, November
// and December settled on the first morning after them, and the year 2026 on 2 January.
class a_season_at_the_desk : public settlement_books {
protected:
    /// The day's receipts; answers what they add up to, worked out here line by line, each line to the
    /// fen as its receipt prints it.
    decimal charge_the_day(date day, int index)
    {
        // The expected sum uses this price, so it must change on the same day as the update of the
        // price table below.
        const char* blood_count = day < local_days{2026y / December / 15} ? "12.5" : "13.75";
        // Several lines fall on half a fen: 1.25 x 35.3 is 44.125 and counts as 44.13. On 29
        // November the receipts come to 56.63, 44.13 and 26.48, together 127.24.
        std::vector<std::vector<receipt_line>> receipts = {
            {line("XCG", index % 3 == 0 ? "0.5" : "1", blood_count), line("GGN", "1.25", "35.3")},
            {line("XDT", "2", "20"), line("XCG", "0.33", blood_count)},
            {line("GGN", "0.75", "35.3")},
        };
        if (index % 5 == 0)
            receipts.push_back({line("XCG", "-1", blood_count)});
        const bool voids = index % 3 != 1;
        // The receipt to be voided has to be the last one added, because the loop below finds it
        // by its position.
        if (voids)
            receipts.push_back({line("XDT", "3", "20"), line("GGN", "2", "35.3")});

        if (day == local_days{2026y / December / 15})
            exec("update 收费项目 set 收费价格 = 13.75 where 收费代码 = 'XCG'");
        decimal expected;
        clock.set(datetime{day} + hours{8} + minutes{30});
        for (std::size_t i = 0; i < receipts.size(); ++i) {
            // Even five receipts end at 12:25, well before the settlement at 18:00.
            clock.advance(minutes{47});
            const receipt_header header = charge(receipts[i]);
            if (voids && i + 1 == receipts.size()) {
                void_receipt(header);
                continue;
            }
            for (const receipt_line& l : receipts[i])
                expected += (*l.quantity * *l.price).rounded(2);
        }
        return expected;
    }

    void settle_the_day(date day)
    {
        clock.set(datetime{day} + hours{18});
        condition_row row = proposed_row(daily_settlement);
        // Only the first day has no earlier settlement to go on from, so its range is typed; later
        // days take the proposed one.
        if (!row.begin) {
            row = typed(daily_settlement, row, condition_column::begin_number, "00000001");
            row = typed(daily_settlement, row, condition_column::end, to_text(now()));
        }
        const settlement_outcome stored = settle(daily_settlement, row);
        ASSERT_EQ(stored.verdict, verdict::accepted) << stored.notice.toStdString();
        EXPECT_EQ(stored.row.flag, flag_of(day, 8));
    }

    /// The roll-up of a kind, its range proposed or, the first time, typed.
    decimal settle_rollup(const settlement_kind& kind, datetime when, const char* first, const char* last)
    {
        clock.set(when);
        condition_row row = proposed_row(kind);
        if (!row.begin) {
            row = typed(kind, row, condition_column::begin, first);
            row = typed(kind, row, condition_column::end, last);
        }
        const settlement_outcome stored = settle(kind, row);
        EXPECT_EQ(stored.verdict, verdict::accepted) << stored.notice.toStdString();
        return stored.row.amount.value_or(decimal());
    }

    decimal stored_amount(const QString& flag)
    {
        return *scalar("select 结帐金额 from 结帐记录 where 标志 = ?1", {flag}).to_decimal();
    }
};

TEST_F(a_season_at_the_desk, books_each_day_its_receipts_each_month_its_days_and_the_year_its_months)
{
    std::map<QString, decimal> months;
    decimal year_2026;
    int index = 0;
    for (date day = local_days{2026y / November / 28}; day <= local_days{2027y / January / 3};
         day += days{1}) {
        const decimal expected = charge_the_day(day, index++);
        settle_the_day(day);
        ASSERT_EQ(stored_amount(flag_of(day, 8)), expected) << to_text(day).toStdString();
        months[flag_of(day, 6)] += expected;
        // The receipts of January 2027 stay out of the year's sum.
        if (flag_of(day, 4) == "2026")
            year_2026 += expected;

        if (day == local_days{2026y / November / 30}) {
            EXPECT_EQ(settle_rollup(monthly_settlement, datetime{day + days{1}} + hours{8}, "2026-11-28",
                                    "2026-11-30"),
                      months["202611"]);
        }
        // The clock runs ahead to 2 January here; the next round sets it back to 1 January, 08:30.
        if (day == local_days{2026y / December / 31}) {
            // The empty texts are not used: after November's settlement the row comes with a
            // proposed beginning.
            EXPECT_EQ(settle_rollup(monthly_settlement, datetime{day + days{1}} + hours{8}, "", ""),
                      months["202612"]);
            EXPECT_EQ(
                settle_rollup(yearly_settlement, datetime{day + days{2}} + hours{8}, "2026-11", "2026-12"),
                year_2026);
        }
    }
    EXPECT_EQ(stored_amount("202611") + stored_amount("202612"), stored_amount("2026"));
    // Flags shorter than eight characters are the months and the year; each shows the first and
    // last flag it covers.
    EXPECT_EQ(scalar("select group_concat(标志 || ':' || 开始标志 || '-' || 截止标志, ' ') from 结帐记录 "
                     "where length(标志) < 8"),
              value("202611:20261128-20261130 202612:20261201-20261231 2026:202611-202612"));
    // Three days of November, 31 of December and three of January.
    EXPECT_EQ(rows("结帐记录", "length(标志) = 8"), 37);
}

} // namespace
} // namespace desk
