/*
 * Checks how monthly and yearly settlements are proposed, checked and settled as ranges of the
 * settlements one level below. The fixture stores days, months and a year whose flags differ in
 * length: eight digits for a day, six for a month, four for a year. Tests delete by that length to
 * take away a whole level, or add months with store_months, and then compare proposals and typed
 * bounds with what is left.
 */
#include "app/common/desk.h"
#include "app/settlement/rollup_conditions.h"
#include "tests/app/support/settlement_books.h"

namespace desk {
namespace {

// The daily settlements of 1 to 31 May 2010 (day d from invoice number d01 to d99) after the monthly
// settlement of April, and the monthly settlements of January to March 2010 after the year 2009.
class rollup_conditions : public settlement_books {
protected:
    rollup_conditions()
    {
        // The last two arguments name the first and last day that this month covers; the next
        // month has to start after 20100430.
        store_settlement("201004", "2010-04-01 08:00:00", "2010-04-30 17:00:00", "00000001", "00003099",
                         "100", "20100401", "20100430");
        // Day 5, for example, gets the flag 20100505 and the numbers 0000501 to 0000599, so an
        // expected number shows at once which day it came from.
        for (int day = 1; day <= 31; ++day) {
            const QString d = QString::number(day).rightJustified(2, '0');
            store_settlement("201005" + d, "2010-05-" + d + " 08:00:00", "2010-05-" + d + " 17:00:00",
                             "000" + d + "01", "000" + d + "99", "10");
        }
        store_settlement("2009", "2009-01-01 08:00:00", "2009-12-31 17:00:00", "00000001", "00000999", "1200",
                         "200901", "200912");
        // The three months share their times and differ in flag and numbers, January having
        // 02010010 to 02010019. With April above, four months follow the settled year.
        for (const char* month : {"201001", "201002", "201003"})
            store_settlement(month, "2010-01-01 08:00:00", "2010-03-31 17:00:00", QString("0") + month + "0",
                             QString("0") + month + "9", "100", QString(month) + "01", QString(month) + "28");
    }

    /// The monthly settlements of the months `first` to `last` of 2010.
    void store_months(int first, int last)
    {
        for (int month = first; month <= last; ++month) {
            // Padding keeps the flags at six digits, by which they count as months: December
            // becomes 201012 with the numbers 02010120 to 02010129.
            const QString m = QString::number(month).rightJustified(2, '0');
            store_settlement("2010" + m, "2010-" + m + "-01 08:00:00", "2010-" + m + "-28 17:00:00",
                             "02010" + m + "0", "02010" + m + "9", "100", "2010" + m + "01",
                             "2010" + m + "28");
        }
    }

    struct typed_case {
        condition_column column;
        const char* typed;
        const char* refusal; // null: accepted
        // May be left out of a refused case, where it stays null and is not read.
        const char* number;  // where accepted
    };

    void check(const settlement_kind& kind, const condition_row& row, std::initializer_list<typed_case> cases)
    {
        // Each case is checked against the same unchanged row, so their order does not matter.
        for (const typed_case& c : cases) {
            SCOPED_TRACE(c.typed);
            const condition_check check = check_rollup(sqlca, kind, row, c.column, QString(c.typed));
            if (c.refusal) {
                EXPECT_EQ(check.verdict, verdict::refused);
                EXPECT_EQ(check.notice, QString(c.refusal));
                continue;
            }
            // A failed assertion leaves this helper only; the calling test carries on with its
            // next step.
            ASSERT_EQ(check.verdict, verdict::accepted) << check.notice.toStdString();
            // A typed start is answered with the first number of its range, a typed end with the
            // last.
            const bool begin = c.column == condition_column::begin;
            EXPECT_EQ(begin ? check.row.begin_number : check.row.end_number, QString(c.number));
        }
    }
};

TEST_F(rollup_conditions, propose_the_lower_settlements_after_the_latest_range)
{
    // April ended with 20100430, so the proposal runs over the days left, 1 to 31 May. The bounds
    // are the dates at midnight, not the 08:00 and 17:00 of the daily settlements.
    const condition_row month = proposed_row(monthly_settlement);
    EXPECT_EQ(moment_text(month.begin), "2010-05-01 00:00:00");
    EXPECT_EQ(moment_text(month.end), "2010-05-31 00:00:00");
    EXPECT_EQ(month.begin_number, "00001"
                                  "01");
    EXPECT_EQ(month.end_number, "0003199");

    // No December after the year 2009 yet: the year has nothing to close on.
    const condition_row year = proposed_row(yearly_settlement);
    // January follows 200912, so the start and its number can be given even while the end stays
    // open.
    EXPECT_EQ(moment_text(year.begin), "2010-01-01 00:00:00");
    EXPECT_EQ(moment_text(year.end), "null");
    EXPECT_EQ(year.begin_number, "02010010");

    // Without days there is nothing to roll up. That is an empty proposal and not a failure, and
    // the two must stay distinguishable.
    exec("delete from 结帐记录 where LENGTH(标志) = 8");
    const rollup_proposal none = propose_rollup(sqlca, monthly_settlement);
    EXPECT_FALSE(none.failed || none.begin || none.end);
}

TEST_F(rollup_conditions, check_a_month_against_the_days_and_the_months_settled)
{
    // Taken before the deletion below, so the row still spans 1 to 31 May.
    const condition_row proposed = proposed_row(monthly_settlement);
    // With no settlement on the 20th, an end typed on that day falls back to the last number of
    // the 19th, 0001999.
    exec("delete from 结帐记录 where 标志 = '20100520'");
    check(
        monthly_settlement, proposed,
        {
            {condition_column::end, "2010-05-20", nullptr, "0001999"},
            {condition_column::end, "2010-05-01", nullptr, "0000199"},
            {condition_column::end, "2010-04-30", "您输入的截止时间错误,请重新输入!"},
            {condition_column::end, "2010-06-05", "您输入截止日期大于最近一次日结日期,可能造成单据结帐遗漏!"},
        });
    // With an empty row there is no other bound to compare with, so the settled month of April
    // decides: a bound on one of its days would settle that day twice.
    check(monthly_settlement, {},
          {
              {condition_column::begin, "2010-04-30", "您输入的开始时间错误,可能会对某些单据重复结帐!"},
              {condition_column::end, "2010-04-01", "您输入的截止时间错误,可能会对某些单据重复结帐!"},
              {condition_column::begin, "2010-05-01", nullptr,
               "00001"
               "01"},
              {condition_column::end, "2010-03-31", "您输入的截止时间错误,请重新输入!"},
          });
    // Only the end is set. A start one day after it is refused, while a start on the same day
    // makes a period of one day.
    check(monthly_settlement, {.end = at("2010-05-01 00:00:00")},
          {
              {condition_column::begin, "2010-05-02", "您输入的开始时间错误,请重新输入!"},
              {condition_column::begin, "2010-05-01", nullptr,
               "00001"
               "01"},
          });
}

TEST_F(rollup_conditions, refuse_a_first_month_or_year_that_ends_after_the_latest_lower_settlement)
{
    // Without the settled year, the latest month is what limits a typed end: 201004 at first,
    // 201012 once the other months are stored.
    exec("delete from 结帐记录 where LENGTH(标志) = 4");
    check(yearly_settlement, {},
          {
              {condition_column::end, "2010-12", "您输入截止日期大于最近一次月结日期,可能造成单据结帐遗漏!"},
          });
    store_months(5, 12);
    check(yearly_settlement, {}, {{condition_column::end, "2010-12", nullptr, "02010129"}});
    // The same rule one level down: with no month settled, the last day, 31 May, is the latest end
    // and 1 June is already too late.
    exec("delete from 结帐记录 where LENGTH(标志) = 6");
    check(
        monthly_settlement, {},
        {
            {condition_column::end, "2010-06-01", "您输入截止日期大于最近一次日结日期,可能造成单据结帐遗漏!"},
            {condition_column::end, "2010-05-31", nullptr, "0003199"},
        });
}

TEST_F(rollup_conditions, check_a_year_against_the_months_and_the_years_settled)
{
    // Adds May to December to the four months of the fixture, so 2010 is complete and the proposal
    // can close. Its end is the first day of December, with the last number of that month.
    store_months(5, 12);
    const condition_row proposed = proposed_row(yearly_settlement);
    EXPECT_EQ(moment_text(proposed.end), "2010-12-01 00:00:00");
    EXPECT_EQ(proposed.end_number, "02010129");
    check(yearly_settlement, proposed,
          {
              {condition_column::end, "2009-12", "您输入的截止时间错误,请重新输入!"},
              {condition_column::end, "2011-12", "您输入截止日期大于最近一次月结日期,可能造成单据结帐遗漏!"},
          });
    // An empty row leaves the settled year 2009 to decide. The start is accepted as a full date
    // here, while other cases type year and month only.
    check(yearly_settlement, {},
          {
              {condition_column::begin, "2009-01", "您输入的开始时间错误,可能会对某些单据重复结帐!"},
              {condition_column::end, "2009-12", "您输入的截止时间错误,可能会对某些单据重复结帐!"},
              {condition_column::begin, "2010-01-01", nullptr, "02010010"},
          });
}

// Where the start is open, as at the first month or year, or typed past the lower settlements that the
// latest roll-up left, it would leave those before it out of every roll-up; the settle asks again, as
// lower settlements may have been made since.
TEST_F(rollup_conditions, refuse_a_start_that_leaves_lower_settlements_out_of_every_roll_up)
{
    // With no year settled, January 2010 is the earliest month still open; a start in February
    // would pass over it.
    exec("delete from 结帐记录 where LENGTH(标志) = 4");
    check(yearly_settlement, {},
          {
              {condition_column::begin, "2010-02",
               "您输入开始日期大于最早一次未年结的月结日期,可能造成单据结帐遗漏!"},
              {condition_column::begin, "2010-01", nullptr, "02010010"},
          });
    // With no month settled either, the earliest open day is 1 May, and a start on the 5th would
    // pass over four days.
    exec("delete from 结帐记录 where LENGTH(标志) = 6");
    const char* const left_out = "您输入开始日期大于最早一次未月结的日结日期,可能造成单据结帐遗漏!";
    check(monthly_settlement, {},
          {
              {condition_column::begin, "2010-05-05", left_out},
              {condition_column::begin, "2010-05-01", nullptr, "0000101"},
          });
    // The row is built by hand and has not gone through check_rollup, so the refusal must come
    // from the settle itself.
    const condition_row fifth{at("2010-05-05 00:00:00"), at("2010-05-31 00:00:00"), "0000501", "0003199"};
    EXPECT_EQ(settle(monthly_settlement, fifth).notice, left_out);
}

// A year settled before its December is rolled up would leave December to the next year's range, under
// the next year's flag, and every later year a month behind: a year closes on a December only.
TEST_F(rollup_conditions, close_a_year_on_a_december_only)
{
    // January to November are settled, so there are months to roll up but no December to close on.
    store_months(5, 11);
    EXPECT_EQ(moment_text(proposed_row(yearly_settlement).end), "null");
    // November is settled but is not a December; December is the right month but not settled yet.
    // Each gets its own notice.
    check(yearly_settlement, proposed_row(yearly_settlement),
          {
              {condition_column::end, "2010-11", "您输入的截止时间错误,每年结帐须截止到12月份!"},
              {condition_column::end, "2010-12", "您输入截止日期大于最近一次月结日期,可能造成单据结帐遗漏!"},
          });

    // Adding December alone is enough for the proposal to gain its end and for the settle to
    // accept it.
    store_months(12, 12);
    const condition_row year = proposed_row(yearly_settlement);
    EXPECT_EQ(moment_text(year.end), "2010-12-01 00:00:00");
    EXPECT_EQ(settle(yearly_settlement, year, "2010").verdict, verdict::accepted);
    // The stored year must name December as the last month it covers, since the next year's range
    // continues from there.
    EXPECT_EQ(look_up_text(sqlca, "select 截止标志 from 结帐记录 where 标志 = '2010'").found, "201012");
}

TEST_F(rollup_conditions, take_no_answer_from_a_statement_that_failed)
{
    // Every settlement is now out of reach. The proposal must say failed and not look like the
    // empty one above, and the check must not turn the error into a refusal.
    exec("alter table 结帐记录 rename to 旧结帐记录");
    EXPECT_TRUE(propose_rollup(sqlca, monthly_settlement).failed);
    EXPECT_EQ(check_rollup(sqlca, monthly_settlement, {}, condition_column::end, u"2010-05-31").verdict,
              verdict::failed);
}

} // namespace
} // namespace desk
