/*
 * Checks which period a daily settlement proposes and how a typed time or number is judged against
 * the receipts. The fixture stores three receipts and one earlier settlement in the test books,
 * then leaves the clock at 16:00, and the tests call propose_daily and check_daily on those books.
 * A row from the proposal, or from a first typed value, is the starting point for the next check,
 * so time and number of each bound must agree.
 */
#include "app/common/desk.h"
#include "app/settlement/daily_conditions.h"
#include "runtime/core/clock.h"
#include "tests/app/support/settlement_books.h"

namespace desk {
namespace {

using namespace std::chrono_literals;

// Receipts 00000001 at 10:00, 00000002 (voided) at 10:05 and 00000003 at 11:30 on 30 December, after a
// daily settlement that ended at 10:00.
class daily_conditions : public settlement_books {
protected:
    daily_conditions()
    {
        // The clock moves before each charge because a receipt takes its time from it; the numbers
        // follow the order of charging.
        for (const char* time : {"2026-12-30 10:00:00", "2026-12-30 10:05:00", "2026-12-30 11:30:00"}) {
            clock.set(at(time));
            receipts.push_back(charge({line("XCG", "1", "12.5")}));
        }
        // The voided receipt keeps its number and time, so it can still open or close a period, as
        // the expected 00000002 below shows.
        void_receipt(receipts[1]);
        // Settled at 10:00 with the receipt of that second in, as a second desk would have settled it.
        store_settlement("20261229", "2026-12-29 08:00:00", "2026-12-30 10:00:00", "", "", "0");
        // This is the present moment for the tests: the end of the proposal and the latest end
        // that may be typed.
        clock.set(at("2026-12-30 16:00:00"));
    }

    // In order of charging, so index 1 is 00000002, the voided one.
    std::vector<receipt_header> receipts;
};

TEST_F(daily_conditions, propose_from_the_first_receipt_after_the_latest_settlement_to_now)
{
    // The search starts strictly after the settled end of 10:00:00. Receipt 00000001 bears that
    // very second and is left out, so the period opens at 10:05:00 with 00000002 and runs to the
    // clock's 16:00:00, where 00000003 is the last receipt.
    const daily_proposal proposal = propose_daily(sqlca);
    ASSERT_EQ(proposal.outcome, daily_proposal::outcome::proposed);
    EXPECT_EQ(moment_text(proposal.row.begin), "2026-12-30 10:05:00");
    EXPECT_EQ(moment_text(proposal.row.end), "2026-12-30 16:00:00");
    EXPECT_EQ(proposal.row.begin_number, "00000002");
    EXPECT_EQ(proposal.row.end_number, "00000003");

    // With the settled end moved to 11:30:00, no receipt lies after it. The outcome is still a
    // proposal: the end is the clock's time, while the start and both numbers stay empty.
    clock.set(at("2026-12-30 11:00:00"));
    exec("update 结帐记录 set 截止时间 = '2026-12-30 11:30:00'");
    const daily_proposal empty_start = propose_daily(sqlca);
    ASSERT_EQ(empty_start.outcome, daily_proposal::outcome::proposed);
    EXPECT_FALSE(empty_start.row.begin);
    EXPECT_EQ(empty_start.row.begin_number, "");
    EXPECT_EQ(empty_start.row.end_number, "");
    EXPECT_EQ(moment_text(empty_start.row.end), "2026-12-30 11:00:00");

    // Without an earlier settlement there is nothing to continue from, so the user is asked to
    // type the period and no field is filled.
    exec("delete from 结帐记录");
    const daily_proposal first_use = propose_daily(sqlca);
    EXPECT_EQ(first_use.outcome, daily_proposal::outcome::first_use);
    EXPECT_EQ(first_use.notice, "您是第一次使用每日结帐,请手工输入结帐时间或发票编号!");
    EXPECT_FALSE(first_use.row.begin || first_use.row.end || first_use.row.begin_number ||
                 first_use.row.end_number);
}

TEST_F(daily_conditions, check_typed_values_against_the_receipts_and_fill_in_their_counterparts)
{
    // The row runs from 10:05:00 to 16:00:00, numbers 00000002 to 00000003. Each case below is
    // checked against this same row, so no case depends on the one before it.
    const condition_row proposed = propose_daily(sqlca).row;
    const struct {
        condition_column column;
        const char* typed;
        const char* refusal; // null: accepted
        // The other half of the typed bound: a number where a time is typed, a time where a number
        // is typed. An end of 10:05:01 takes the last receipt up to it, 00000002; a start of
        // 10:00:01 takes the first receipt from it, also 00000002.
        const char* counterpart;
    } cases[] = {
        {condition_column::end_number, "00000002", "您输入的截止编号错误,请重新输入!", ""},
        {condition_column::end_number, "00000009", "您输入的截止发票编号错误,请重新输入!", ""},
        {condition_column::end_number, "00000003", nullptr, "2026-12-30 11:30:00"},
        {condition_column::end, "2026-12-30 10:05:00", "您输入的截止时间错误,请重新输入!", ""},
        {condition_column::end, "2026-12-30 10:05:01", nullptr, "00000002"},
        // Later than now: it would take in receipts still to come.
        {condition_column::end, "2026-12-30 16:00:01", "您输入的截止时间错误,请重新输入!", ""},
        {condition_column::end, "2026-12-30 16:00:00", nullptr, "00000003"},
        {condition_column::end, "昨天", "您输入的截止时间错误,请重新输入!", ""},
        {condition_column::begin, "2026-12-30 11:30:01", "您输入的开始时间错误,请重新输入!", ""},
        {condition_column::begin, "2026-12-30 16:00:00", "您输入的开始时间错误,请重新输入!", ""},
        {condition_column::begin, "2026-12-30 10:00:01", nullptr, "00000002"},
        {condition_column::begin_number, "00000001", nullptr, "2026-12-30 10:00:00"},
        {condition_column::begin_number, "00000000", "您输入的开始发票编号错误,请重新输入!", ""},
    };
    for (const auto& c : cases) {
        const condition_check check = check_daily(sqlca, proposed, c.column, QString(c.typed));
        SCOPED_TRACE(c.typed);
        if (c.refusal) {
            EXPECT_EQ(check.verdict, verdict::refused);
            EXPECT_EQ(check.notice, c.refusal);
            continue;
        }
        ASSERT_EQ(check.verdict, verdict::accepted) << check.notice.toStdString();
        // Reads the field that the check filled in, not the one that was typed.
        switch (c.column) {
        case condition_column::begin:
            EXPECT_EQ(check.row.begin_number, c.counterpart);
            break;
        case condition_column::end:
            EXPECT_EQ(check.row.end_number, c.counterpart);
            break;
        case condition_column::begin_number:
            EXPECT_EQ(moment_text(check.row.begin), c.counterpart);
            break;
        case condition_column::end_number:
            EXPECT_EQ(moment_text(check.row.end), c.counterpart);
            break;
        }
    }
}

// As the first day is typed: a start and an end between the same two receipts would make the end number
// name a receipt before the start number's, whichever is typed first.
TEST_F(daily_conditions, refuse_a_period_that_holds_no_receipt)
{
    // 10:06:00 falls between the receipts of 10:05 and 11:30, so the start takes the next one,
    // 00000003. An end at 11:00:00 would take 00000002, and the period would run backwards by
    // number.
    const condition_row started = typed(daily_settlement, {}, condition_column::begin, "2026-12-30 10:06:00");
    ASSERT_EQ(started.begin_number, "00000003");
    const condition_check end = check_daily(sqlca, started, condition_column::end, u"2026-12-30 11:00:00");
    EXPECT_EQ(end.verdict, verdict::refused);
    EXPECT_EQ(end.notice, "您输入的截止时间错误,请重新输入!");

    // The same pair typed in the other order: the end settles on 00000002 first, and now the start
    // is what gets refused.
    const condition_row ended = typed(daily_settlement, {}, condition_column::end, "2026-12-30 11:00:00");
    ASSERT_EQ(ended.end_number, "00000002");
    const condition_check begin = check_daily(sqlca, ended, condition_column::begin, u"2026-12-30 10:06:00");
    EXPECT_EQ(begin.verdict, verdict::refused);
    EXPECT_EQ(begin.notice, "您输入的开始时间错误,请重新输入!");
}

TEST_F(daily_conditions, refuse_nothing_and_take_nothing_when_the_books_cannot_be_read)
{
    // Statements on the receipts now fail. That must come out as failed, apart from a first use or
    // a refusal, which would be answers about the books.
    exec("alter table 发票记录 rename to 旧发票记录");
    EXPECT_EQ(propose_daily(sqlca).outcome, daily_proposal::outcome::failed);
    const condition_check check = check_daily(sqlca, {}, condition_column::end_number, u"00000003");
    EXPECT_EQ(check.verdict, verdict::failed);
}

} // namespace
} // namespace desk
