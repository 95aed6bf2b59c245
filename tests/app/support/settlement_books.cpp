/*
 * Charges, voids and settles by calling the desk's rules directly on vx::sqlca, with no window
 * open. A test usually charges at a clock moment it has set, takes a condition row from
 * proposed_row, alters it through typed and hands it to settle. Rows pass by value from step to
 * step, so the caller's row changes only when it keeps the answer. store_settlement goes round the
 * rules and writes the table itself, for histories that a test needs ready-made.
 */
#include "settlement_books.h"

#include "app/charging/invoice_batch.h"
#include "app/charging/receipt_store.h"
#include "app/common/globals.h"
#include "app/settlement/daily_conditions.h"
#include "app/settlement/rollup_conditions.h"
#include "runtime/core/format.h"

settlement_books::settlement_books()
{
    receive_book("00000001", "00099999");
    shoufeirenyuan = "管理员";
}

desk::receipt_header settlement_books::charge(std::vector<desk::receipt_line> lines)
{
    desk::receipt charged = form(desk::take_form_number(vx::sqlca).number, std::move(lines));
    EXPECT_TRUE(desk::charge_receipt(vx::sqlca, charged).ok());
    return charged.header;
}

// The header is a copy, so the caller's own stays as charged whatever the voiding does to its
// argument.
void settlement_books::void_receipt(desk::receipt_header header)
{
    EXPECT_TRUE(desk::void_receipt(vx::sqlca, header).ok());
}

desk::condition_row settlement_books::proposed_row(const desk::settlement_kind& kind)
{
    // A daily proposal comes as a finished row. A roll-up proposes only its two ends, so its row
    // is built below through the same check that typed input gets.
    if (!kind.rolls_up()) {
        const desk::daily_proposal proposal = desk::propose_daily(vx::sqlca);
        EXPECT_NE(proposal.outcome, desk::daily_proposal::outcome::failed);
        return proposal.row;
    }
    const desk::rollup_proposal proposal = desk::propose_rollup(vx::sqlca, kind);
    EXPECT_FALSE(proposal.failed);
    desk::condition_row row;
    // Begin goes in before end, so that the check of the end sees the begin already in the row. An
    // end that is not proposed leaves its column as it was.
    if (proposal.begin)
        row = typed(kind, row, desk::condition_column::begin, vx::to_text(*proposal.begin));
    if (proposal.end)
        row = typed(kind, row, desk::condition_column::end, vx::to_text(*proposal.end));
    return row;
}

desk::condition_row settlement_books::typed(const desk::settlement_kind& kind, desk::condition_row row,
                                            desk::condition_column column, const QString& text)
{
    const desk::condition_check check = kind.rolls_up()
                                            ? desk::check_rollup(vx::sqlca, kind, row, column, text)
                                            : desk::check_daily(vx::sqlca, row, column, text);
    EXPECT_EQ(check.verdict, desk::verdict::accepted)
        << text.toStdString() << ": " << check.notice.toStdString();
    // A refusal fails the test without stopping it, and the row from before the typing goes on.
    return check.verdict == desk::verdict::accepted ? check.row : row;
}

desk::settlement_outcome settlement_books::settle(const desk::settlement_kind& kind,
                                                  const desk::condition_row& row, const QString& picked)
{
    const desk::settlement_plan plan = desk::plan_settlement(vx::sqlca, kind, row);
    // A refused plan ends here with its verdict and notice; the picker is not answered and nothing
    // is settled.
    if (plan.verdict != desk::verdict::accepted)
        return {.verdict = plan.verdict, .notice = plan.notice};
    const QString answer =
        picked.isEmpty() ? vx::format(vx::value(plan.proposal), kind.proposal_format) : picked;
    const std::optional<QString> flag = desk::flag_from_picker(kind, answer);
    EXPECT_TRUE(flag) << answer.toStdString();
    return desk::settle(vx::sqlca, kind, row, flag.value_or(""), shoufeirenyuan);
}

desk::deletion_ruling settlement_books::delete_latest(const desk::settlement_kind& kind)
{
    vx::data_store list{u"dw_jiezhangjilu"};
    list.set_transaction(vx::sqlca);
    // The answer is the number of rows, used below as the row of the latest settlement, so the
    // list must come with the newest last.
    const int latest = list.retrieve({"0", "9", kind.flag_length});
    // Covers both an empty list and a failed retrieve; the caller gets a default ruling.
    if (latest < 1)
        return {};
    const desk::deletion_ruling ruling = desk::may_delete(vx::sqlca, kind, list.item(latest, u"标志").text());
    if (ruling.verdict != desk::verdict::accepted)
        return ruling;
    // This takes the row out of the list only; the books change in save_deletions, and the guard
    // above has to accept first.
    list.delete_row(latest);
    return desk::save_deletions(vx::sqlca, kind, list);
}

void settlement_books::settled_the_28th_then_charged_at_nine()
{
    store_settlement("20261228", "2026-12-28 08:00:00", "2026-12-28 18:00:00", "", "", "0");
    // The clock is set before charging because the receipt takes its time from it: 09:00 is
    // fifteen hours after the settled period ended at 18:00, so the 1 × 12.5 lies outside it.
    clock.set(at("2026-12-29 09:00:00"));
    charge({line("XCG", "1", "12.5")});
}

void settlement_books::store_settlement(const QString& flag, const QString& begin, const QString& end,
                                        const QString& first, const QString& last, const char* amount,
                                        const QString& begin_flag, const QString& end_flag)
{
    // The settling time is made up, as 结帐时间 may not repeat: the first row gets 2000-01-01
    // 00:00:01, the second 00:00:02. Empty begin and end flags become null, while empty first and
    // last numbers are stored as given.
    exec("insert into 结帐记录 values (?1, ?2, ?3, ?4, ?5, '管理员', ?6, ?7, ?8, ?9)",
         {at("2000-01-01 00:00:00") + std::chrono::seconds{++stored_}, begin, end, first, last,
          amount ? vx::value(vx::decimal::parse(QString(amount))) : vx::value(), flag,
          begin_flag.isEmpty() ? vx::value() : vx::value(begin_flag),
          end_flag.isEmpty() ? vx::value() : vx::value(end_flag)});
}

QString settlement_books::moment_text(const std::optional<vx::datetime>& moment)
{
    return moment ? vx::to_text(*moment) : QString("null");
}

vx::datetime settlement_books::at(const char* text)
{
    return *vx::parse_datetime(QString::fromUtf8(text));
}
