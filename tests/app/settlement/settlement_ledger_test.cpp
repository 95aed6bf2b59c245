#include "app/charging/invoice_batch.h"
#include "app/charging/receipt_store.h"
#include "app/common/desk.h"
#include "app/settlement/settlement_ledger.h"
#include "runtime/core/clock.h"
#include "tests/app/support/settlement_books.h"

namespace desk {
namespace {

using namespace std::chrono_literals;

// On the morning of 29 December 2026: four receipts with fractional quantities and a refund, one of them
// voided, and the day's conditions typed by number, as on the first day of the desk.
class settlement_ledger : public settlement_books {
protected:
    settlement_ledger()
    {
        const std::vector<std::vector<receipt_line>> receipts = {
            {line("XCG", "0.5", "12.5"), line("GGN", "1.25", "35.3")},
            {line("XDT", "3", "20")},
            {line("XCG", "-1", "12.5")},
            {line("XCG", "0.33", "12.35")},
        };
        for (const auto& lines : receipts) {
            clock.advance(10min);
            headers.push_back(charge(lines));
        }
        void_receipt(headers[1]);
        clock.set(at("2026-12-29 13:00:00"));
        row = typed(daily_settlement, row, condition_column::begin_number, "00000001");
        row = typed(daily_settlement, row, condition_column::end_number, "00000004");
    }

    int settlements() { return rows("结帐记录"); }

    std::vector<receipt_header> headers;
    condition_row row;
};

TEST_F(settlement_ledger, books_a_day_exactly_without_its_voided_receipts_and_never_again)
{
    const settlement_outcome stored = settle(daily_settlement, row);
    ASSERT_EQ(stored.verdict, verdict::accepted) << stored.notice.toStdString();
    // 6.25 + 44.13 - 12.50 + 4.08, each line as its receipt prints it; the voided 60.00 left out.
    EXPECT_EQ(stored.row.amount, decimal::parse(u"41.96"));
    EXPECT_EQ(stored.row.flag, "20261228");
    EXPECT_EQ(
        scalar("select 结帐金额 || '|' || 标志 || '|' || 结帐人员 || '|' || 结帐时间 || '|' || 开始时间 || "
               "'|' || 截止时间 || '|' || 开始票号 || '-' || 截止票号 || '|' || ifnull(开始标志, 'null') "
               "from 结帐记录"),
        value("41.96|20261228|管理员|2026-12-29 13:00:00|2026-12-29 09:10:00|2026-12-29 09:40:00|"
              "00000001-00000004|null"));

    void_receipt(headers[0]);
    EXPECT_EQ(charged_amount(sqlca, at("2026-12-29 09:10:00"), at("2026-12-29 09:40:00")).found,
              decimal::parse(u"-8.42"));
    EXPECT_EQ(scalar("select 结帐金额 from 结帐记录"), value(*decimal::parse(u"41.96")));
    EXPECT_EQ(voided_receipts(sqlca, at("2026-12-29 09:10:00"), at("2026-12-29 09:40:00")).found, 2);
    EXPECT_EQ(voided_receipts(sqlca, at("2026-12-29 09:11:00"), at("2026-12-29 09:40:00")).found, 1);
}

// A month adds up its days' amounts: none of them may be missing.
TEST_F(settlement_ledger, books_nought_for_a_period_of_voided_receipts_only)
{
    const condition_row voided =
        typed(daily_settlement, typed(daily_settlement, {}, condition_column::begin, "2026-12-29 09:15:00"),
              condition_column::end, "2026-12-29 09:25:00");
    const settlement_outcome stored = settle(daily_settlement, voided);
    ASSERT_EQ(stored.verdict, verdict::accepted);
    EXPECT_EQ(stored.row.amount, decimal());
    EXPECT_EQ(scalar("select 结帐金额 from 结帐记录"), value(0));
}

TEST_F(settlement_ledger, refuses_a_day_to_come_a_day_not_after_every_flag_and_a_period_booked_already)
{
    ASSERT_EQ(settle(daily_settlement, row).verdict, verdict::accepted);
    clock.set(at("2027-01-05 13:00:00"));
    const auto expect_refused = [this](const condition_row& conditions, const char* picked,
                                       const char* refusal) {
        const settlement_outcome refused = settle(daily_settlement, conditions, picked);
        EXPECT_EQ(refused.verdict, verdict::refused) << picked;
        EXPECT_EQ(refused.notice, refusal) << picked;
    };
    expect_refused(row, "2027-01-06", "您输入的结帐日期不能大于当前日期!");
    expect_refused(row, "2026-12-28", "您输入的结帐时间可能重复结帐,请核对后再结帐!");
    // The same receipts under a later day.
    expect_refused(row, "2027-01-04", "您输入的结帐时间可能重复结帐,请核对后再结帐!");
    for (const char* end : {"2027-01-05 13:00:01", "2027-01-05 09:00:00", "2027-01-05 08:59:59"})
        expect_refused({at("2027-01-05 09:00:00"), at(end), "00000005", "00000005"}, "2027-01-05",
                       "您输入的截止时间错误,请重新输入!");
    // A later month's flag sorts after the day.
    store_settlement("202701", "2027-01-01 00:00:00", "2027-01-01 00:00:00", "", "", nullptr, "20270101",
                     "20270101");
    expect_refused({at("2026-12-30 00:00:00"), at("2026-12-30 10:00:00"), "00000005", "00000005"},
                   "2026-12-30", "您输入的结帐时间可能重复结帐,请核对后再结帐!");
    EXPECT_EQ(settlements(), 2);
    EXPECT_EQ(settle(daily_settlement, {}).notice, "您输入的结帐条件不完整,请输入完整后在结帐!");
}

TEST_F(settlement_ledger, gives_a_taken_second_to_the_next_free_one)
{
    exec("insert into 结帐记录 (结帐时间, 标志) values ('2026-12-29 13:00:00', '2025'), ('2026-12-29 "
         "13:00:01', '2024')");
    const settlement_outcome stored = settle(daily_settlement, row);
    ASSERT_EQ(stored.verdict, verdict::accepted);
    EXPECT_EQ(to_text(stored.row.settled_at), "2026-12-29 13:00:02");
}

TEST_F(settlement_ledger, stores_nothing_where_a_statement_fails)
{
    const struct {
        const char* failure;
        const char* undo;
    } cases[] = {
        {"create trigger 拒绝 before insert on 结帐记录 begin select raise(abort, 'refused'); end",
         "drop trigger 拒绝"},
        // A reference checked only at the commit.
        {"create table 父 (id integer primary key)\n"
         "create table 子 (父id integer references 父 (id) deferrable initially deferred)\n"
         "create trigger 拒绝 after insert on 结帐记录 begin insert into 子 values (1); end",
         "drop trigger 拒绝"},
        {"drop view 收费详细记录\ncreate view 收费详细记录 as select * from 不存在", ""},
    };
    const QString lines = scalar("select sql from sqlite_master where name = '收费详细记录'").text();
    for (const auto& c : cases) {
        for (const QString& statement : QString(c.failure).split("\n"))
            exec(statement);
        const settlement_outcome failed = settle(daily_settlement, row);
        EXPECT_EQ(failed.verdict, verdict::failed) << c.failure;
        EXPECT_EQ(settlements(), 0) << c.failure;
        if (*c.undo)
            exec(c.undo);
    }
    exec("drop view 收费详细记录");
    exec(lines);
    EXPECT_EQ(settle(daily_settlement, row).verdict, verdict::accepted);
}

// After the day of 28 December 2026, a receipt charged at 09:00 on the 29th; at 17:00 the settlement sheet
// proposes the day up to that moment, and a receipt is stored before the settle is pressed.
class stored_after_the_proposal : public settlement_books {
protected:
    stored_after_the_proposal() { settled_the_28th_then_charged_at_nine(); }

    condition_row proposal_at_five()
    {
        clock.set(at("2026-12-29 17:00:00"));
        return proposed_row(daily_settlement);
    }

    // The day as settled at 17:05, its period and numbers as text, and what the next day proposes.
    std::string day_and_next(const condition_row& proposed)
    {
        clock.set(at("2026-12-29 17:05:00"));
        const settlement_outcome day = settle(daily_settlement, proposed);
        EXPECT_EQ(day.verdict, verdict::accepted) << day.notice.toStdString();
        EXPECT_EQ(day.row.amount, decimal::parse(u"47.8"));
        clock.set(at("2026-12-30 17:00:00"));
        return (moment_text(day.row.begin) + " " + day.row.begin_number + "-" + day.row.end_number +
                " next from " + moment_text(proposed_row(daily_settlement).begin))
            .toStdString();
    }
};

// The next form came up at the last charge, at 16:55, and a late patient is charged on it.
TEST_F(stored_after_the_proposal, on_the_form_prepared_before_is_named_as_the_day_s_last)
{
    clock.set(at("2026-12-29 16:55:00"));
    receipt late = form(take_form_number(sqlca).number, {line("GGN", "1", "35.3")});
    const condition_row proposed = proposal_at_five();
    clock.set(at("2026-12-29 17:01:00"));
    ASSERT_TRUE(charge_receipt(sqlca, late).ok());
    EXPECT_EQ(day_and_next(proposed), "2026-12-29 09:00:00 00000001-00000002 next from null");
}

// The clock was set back to half past eight by mistake: the receipt lies before the proposed start.
TEST_F(stored_after_the_proposal, by_a_clock_set_back_before_the_start_is_booked_by_the_day)
{
    const condition_row proposed = proposal_at_five();
    clock.set(at("2026-12-29 08:30:00"));
    charge({line("GGN", "1", "35.3")});
    EXPECT_EQ(day_and_next(proposed), "2026-12-29 08:30:00 00000002-00000001 next from null");
}

// The days of 18 April, 2 May and 20 May 2010, the month of March 2010 and the year 2008, settled
// already; the desk on 1 August 2010.
class rollup_ledger : public settlement_books {
protected:
    rollup_ledger()
    {
        store_settlement("20100418", "2010-04-18 08:00:00", "2010-04-18 18:00:00", "00000010", "00000019",
                         "10.25");
        store_settlement("20100502", "2010-05-02 08:00:00", "2010-05-02 18:00:00", "00000020", "00000029",
                         "20.5");
        store_settlement("20100520", "2010-05-20 08:00:00", "2010-05-20 18:00:00", "00000030", "00000039",
                         "30");
        store_settlement("201003", "2010-03-01 08:00:00", "2010-03-31 18:00:00", "00000001", "00000009", "5",
                         "20100301", "20100331");
        store_settlement("2008", "2008-01-01 08:00:00", "2008-12-31 18:00:00", "", "", "1", "200801",
                         "200812");
        clock.set(at("2010-08-01 10:00:00"));
    }

    /// The stored row of a flag as 开始时间 截止时间 结帐金额 开始标志 截止标志.
    QString stored(const char* flag)
    {
        return scalar("select 开始时间 || ' ' || 截止时间 || ' ' || 结帐金额 || ' ' || 开始标志 || ' ' || "
                      "截止标志 from 结帐记录 where 标志 = ?1",
                      {QString(flag)})
            .text();
    }

    /// From 17 April, which no day settled, to 20 May.
    const condition_row spring{at("2010-04-17 00:00:00"), at("2010-05-20 00:00:00"), "00000010", "00000039"};
};

TEST_F(rollup_ledger, rolls_a_month_up_once_under_a_month_neither_settled_nor_to_come)
{
    const QString duplicate = "您输入的结帐时间可能重复结帐,请核对后再结帐!";
    const QString future = "您输入结帐月份大于当前时间,请重新输入!";
    const struct {
        const char* picked;
        const QString& notice;
    } refusals[] = {{"2010-03", duplicate}, {"2010-02", duplicate}, {"2010-09", future}};
    for (const auto& refusal : refusals) {
        const settlement_outcome refused = settle(monthly_settlement, spring, refusal.picked);
        EXPECT_EQ(refused.verdict, verdict::refused) << refusal.picked;
        EXPECT_EQ(refused.notice, refusal.notice) << refusal.picked;
    }
    // An end after the latest day would leave the days after it out of every month.
    condition_row too_far = spring;
    too_far.end = at("2010-05-21 00:00:00");
    EXPECT_EQ(settle(monthly_settlement, too_far, "2010-05").notice,
              "您输入截止日期大于最近一次日结日期,可能造成单据结帐遗漏!");

    EXPECT_EQ(plan_settlement(sqlca, monthly_settlement, spring).proposal,
              date_of(at("2010-05-20 00:00:00")));
    // A year whose range ends after the month's flag stands in the way: no later year could roll the
    // month up. Days with greater flags do not; the month keeps the range as chosen.
    store_settlement("2011", "2011-01-01 08:00:00", "2011-01-01 18:00:00", "", "", "0", "201101", "201101");
    EXPECT_EQ(settle(monthly_settlement, spring, "2010-05").notice, duplicate);
    exec("delete from 结帐记录 where 标志 = '2011'");
    ASSERT_EQ(settle(monthly_settlement, spring, "2010-05").verdict, verdict::accepted);
    EXPECT_EQ(stored("201005"), "2010-04-18 08:00:00 2010-05-20 18:00:00 60.75 20100417 20100520");
    // The same days under a later month, and a month settled and to come at once.
    EXPECT_EQ(settle(monthly_settlement, spring, "2010-07").notice, duplicate);
    store_settlement("20100601", "2010-06-01 08:00:00", "2010-06-01 18:00:00", "00000040", "00000049", "1");
    store_settlement("201012", "2010-12-01 08:00:00", "2010-12-31 18:00:00", "", "", "0", "20101201",
                     "20101231");
    const condition_row june{at("2010-06-01 00:00:00"), at("2010-06-01 00:00:00"), "00000040", "00000049"};
    EXPECT_EQ(settle(monthly_settlement, june, "2010-12").notice, duplicate);
    EXPECT_EQ(rows("结帐记录"), 8);
}

// The last roll-up's range ends on a lower settlement; the next lower one comes some way after it, and a
// range typed between the two holds none.
TEST_F(rollup_ledger, stores_nothing_for_a_range_that_holds_no_lower_settlement)
{
    const struct {
        const settlement_kind& kind;
        const char* gap_begin;
        const char* gap_end;
        const char* flag;
    } cases[] = {
        {monthly_settlement, "2010-05-03 00:00:00", "2010-05-19 00:00:00", "201006"},
        {yearly_settlement, "2009-01-01 00:00:00", "2009-12-01 00:00:00", "2009"},
    };
    store_settlement("200803", "2008-03-01 08:00:00", "2008-03-31 18:00:00", "", "", "1", "20080301",
                     "20080331");
    store_settlement("201004", "2010-04-18 08:00:00", "2010-05-02 18:00:00", "00000010", "00000029", "30.75",
                     "20100418", "20100502");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        const condition_row gap{at(c.gap_begin), at(c.gap_end), "00000001", "00000001"};
        EXPECT_EQ(plan_settlement(sqlca, c.kind, gap).verdict, verdict::failed);
        EXPECT_EQ(desk::settle(sqlca, c.kind, gap, c.flag, "管理员").verdict, verdict::failed);
    }
    EXPECT_EQ(rows("结帐记录"), 7);
}

TEST_F(rollup_ledger, rolls_a_year_up_from_its_first_month_to_its_december_across_a_gap)
{
    store_settlement("201005", "2010-05-01 08:00:00", "2010-05-31 18:00:00", "00000010", "00000039", "60.75",
                     "20100501", "20100531");
    const condition_row spring{at("2010-03-01 00:00:00"), at("2010-05-01 00:00:00"), "00000001", "00000039"};
    EXPECT_EQ(settle(yearly_settlement, spring, "2010").notice,
              "您输入的截止时间错误,每年结帐须截止到12月份!");
    store_settlement("201012", "2010-12-01 08:00:00", "2010-12-31 18:00:00", "00000040", "00000049", "7",
                     "20101201", "20101231");
    const condition_row year{at("2010-03-01 00:00:00"), at("2010-12-01 00:00:00"), "00000001", "00000049"};
    EXPECT_EQ(plan_settlement(sqlca, yearly_settlement, year).proposal, date_of(at("2010-12-01 00:00:00")));
    clock.set(at("2011-02-01 10:00:00"));
    EXPECT_EQ(settle(yearly_settlement, year, "2007").notice, "您输入的结帐时间可能重复结帐,请核对后再结帐!");
    EXPECT_EQ(settle(yearly_settlement, year, "2012").notice, "您输入结帐月份大于当前时间,请重新输入!");
    ASSERT_EQ(settle(yearly_settlement, year, "2010").verdict, verdict::accepted);
    EXPECT_EQ(stored("2010"), "2010-03-01 08:00:00 2010-12-31 18:00:00 72.75 201003 201012");
    // The same months under the next year.
    EXPECT_EQ(settle(yearly_settlement, year, "2011").notice, "您输入的结帐时间可能重复结帐,请核对后再结帐!");
}

// A lower row under a flag before the range of a roll-up above could never be rolled up: no later
// roll-up may reach back over the one that stands. Where the only day under a month was deleted, the next
// day is a first use again and may be typed over receipts before the month's period; a month likewise.
class stray_settlement : public settlement_books {};

TEST_F(stray_settlement, is_refused_under_a_flag_not_after_every_range_above)
{
    const QString duplicate = "您输入的结帐时间可能重复结帐,请核对后再结帐!";
    clock.set(at("2025-11-01 10:00:00"));
    charge({line("XCG", "1", "12.5")});
    clock.set(at("2026-11-01 10:00:00"));
    charge({line("GGN", "1", "35.3")});
    clock.set(at("2026-12-10 09:00:00"));

    // November 2025's day under a year whose range is December 2025.
    store_settlement("20251101", "2025-11-01 08:00:00", "2025-11-01 18:00:00", "00000001", "00000001",
                     "12.5");
    store_settlement("2025", "2025-12-02 08:00:00", "2025-12-02 18:00:00", "", "", "0", "202512", "202512");
    const condition_row november{at("2025-11-01 00:00:00"), at("2025-11-01 00:00:00"), "", ""};
    EXPECT_EQ(settle(monthly_settlement, november, "2025-11").notice, duplicate);

    // 1 November 2026 under a month whose range is 2 December.
    store_settlement("202611", "2026-12-02 08:00:00", "2026-12-02 18:00:00", "", "", "0", "20261202",
                     "20261202");
    const condition_row day{at("2026-11-01 09:00:00"), at("2026-11-01 11:00:00"), "00000002", "00000002"};
    EXPECT_EQ(settle(daily_settlement, day, "2026-11-01").notice, duplicate);
    EXPECT_EQ(rows("结帐记录"), 3);
}

// The first day typed over the 28th; the 27th's receipt typed next, under the next day. Its month would
// run from the 28th's start back to the 27th's end: a period that holds nothing, whose grid and report stay
// empty under the amount of both days, and which no later period could be found to overlap.
TEST_F(stray_settlement, is_refused_over_receipts_before_a_settled_period)
{
    clock.set(at("2026-12-27 10:00:00"));
    charge({line("XCG", "1", "12.5")});
    clock.set(at("2026-12-28 10:00:00"));
    charge({line("GGN", "1", "35.3")});
    clock.set(at("2026-12-30 10:00:00"));
    const condition_row first{at("2026-12-28 09:00:00"), at("2026-12-28 11:00:00"), "00000002", "00000002"};
    ASSERT_EQ(settle(daily_settlement, first, "2026-12-28").verdict, verdict::accepted);

    const condition_row before{at("2026-12-27 09:00:00"), at("2026-12-27 11:00:00"), "00000001", "00000001"};
    EXPECT_EQ(settle(daily_settlement, before, "2026-12-29").notice,
              QString("您输入的结帐时间可能重复结帐,请核对后再结帐!"));
    EXPECT_EQ(rows("结帐记录"), 1);
}

// The last two days of 2026 charged and settled at the desk, after a day settled before, and rolled up
// into the month of December and the year 2026 on the first morning of 2027.
class covered_day : public settlement_books {
protected:
    covered_day()
    {
        store_settlement("20261229", "2026-12-29 08:00:00", "2026-12-29 18:00:00", "", "", "0");
        for (const char* day : {"2026-12-30", "2026-12-31"}) {
            clock.set(at((QString(day) + " 09:00:00").toUtf8()));
            charge({line("XCG", "1", "12.5"), line("GGN", "0.5", "35.3")});
            clock.set(at((QString(day) + " 18:00:00").toUtf8()));
            EXPECT_EQ(settle(daily_settlement, proposed_row(daily_settlement)).verdict, verdict::accepted);
        }
        clock.set(at("2027-01-01 09:30:00"));
        EXPECT_EQ(settle(monthly_settlement, december).verdict, verdict::accepted);
        EXPECT_EQ(settle(yearly_settlement, year).verdict, verdict::accepted);
    }

    QString amount_of(const char* flag)
    {
        return scalar("select printf('%.2f', 结帐金额) from 结帐记录 where 标志 = ?1", {QString(flag)})
            .text();
    }

    const condition_row december{at("2026-12-29 00:00:00"), at("2026-12-31 00:00:00"), "", ""};
    const condition_row year{at("2026-12-01 00:00:00"), at("2026-12-01 00:00:00"), "", ""};
    const QString duplicate = "您输入的结帐时间可能重复结帐,请核对后再结帐!";
};

TEST_F(covered_day, is_not_booked_again_while_a_roll_up_above_holds_it)
{
    ASSERT_EQ(delete_latest(daily_settlement).verdict, verdict::accepted);
    clock.set(at("2027-01-01 10:00:00"));
    charge({line("XDT", "1", "20")});
    clock.set(at("2027-01-01 13:00:00"));
    const condition_row again = proposed_row(daily_settlement);
    ASSERT_EQ(moment_text(again.begin), "2026-12-31 09:00:00");
    // Under the day proposed, January's month would take 31 December in too; under 31 December itself,
    // the receipt charged since would be in no month.
    for (const char* day : {"2027-01-01", "2026-12-31"})
        EXPECT_EQ(settle(daily_settlement, again, day).notice, duplicate) << day;
    // Nor may a day that the month's range takes in come back with other receipts.
    const condition_row since{at("2027-01-01 10:00:00"), at("2027-01-01 13:00:00"), "00000003", "00000003"};
    EXPECT_EQ(settle(daily_settlement, since, "2026-12-31").notice, duplicate);

    ASSERT_EQ(delete_latest(monthly_settlement).verdict, verdict::accepted);
    const condition_row december_again{at("2026-12-29 00:00:00"), at("2026-12-30 00:00:00"), "", ""};
    for (const char* month : {"2026-12", "2027-01"})
        EXPECT_EQ(settle(monthly_settlement, december_again, month).notice, duplicate) << month;
    // The year alone still holds the day.
    EXPECT_EQ(settle(daily_settlement, again, "2027-01-01").notice, duplicate);
    EXPECT_EQ(rows("结帐记录"), 3);
}

TEST_F(covered_day, is_settled_again_once_the_roll_ups_above_it_are_gone_newest_first)
{
    EXPECT_EQ(amount_of("2026"), "60.30");
    for (const settlement_kind* kind : {&yearly_settlement, &monthly_settlement, &daily_settlement})
        ASSERT_EQ(delete_latest(*kind).verdict, verdict::accepted) << kind->code.toStdString();
    clock.set(at("2027-01-01 10:00:00"));
    charge({line("XDT", "1", "20")});
    clock.set(at("2027-01-01 10:30:00"));
    ASSERT_EQ(settle(daily_settlement, proposed_row(daily_settlement), "2026-12-31").verdict,
              verdict::accepted);
    ASSERT_EQ(settle(monthly_settlement, december).verdict, verdict::accepted);
    ASSERT_EQ(settle(yearly_settlement, year).verdict, verdict::accepted);
    EXPECT_EQ(amount_of("20261231"), "50.15");
    EXPECT_EQ(amount_of("202612"), "80.30");
    EXPECT_EQ(amount_of("2026"), "80.30");
}

} // namespace
} // namespace desk
