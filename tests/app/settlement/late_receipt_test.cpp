#include "app/charging/invoice_batch.h"
#include "app/charging/receipt_store.h"
#include "app/common/desk.h"
#include "runtime/core/clock.h"
#include "tests/app/support/settlement_books.h"

namespace desk {
namespace {

using namespace std::chrono_literals;

// After the day of 28 December 2026, a receipt charged at 09:00 on the 29th and that day settled at 13:00
// up to that moment; the next morning's settlement must book whatever the desk stores after that day,
// whenever its form came up.
class late_receipt : public settlement_books {
protected:
    late_receipt()
    {
        settled_the_28th_then_charged_at_nine();
        clock.set(at("2026-12-29 12:55:00"));
        open_form = form(take_form_number(sqlca).number, {line("GGN", "1", "35.3")});
        clock.set(at("2026-12-29 13:00:00"));
        const settlement_outcome day = settle(daily_settlement, proposed_row(daily_settlement));
        EXPECT_EQ(day.verdict, verdict::accepted) << day.notice.toStdString();
        EXPECT_EQ(moment_text(day.row.end), "2026-12-29 13:00:00");
    }

    /// The next day's settlement, at 09:00 on 30 December, of the period that the panel proposes.
    settlement_row next_day()
    {
        clock.set(at("2026-12-30 09:00:00"));
        const settlement_outcome day = settle(daily_settlement, proposed_row(daily_settlement), "2026-12-30");
        EXPECT_EQ(day.verdict, verdict::accepted) << day.notice.toStdString();
        return day.row;
    }

    receipt open_form;
};

TEST_F(late_receipt, prepared_before_the_day_s_end_is_stored_at_its_charge_and_booked_next_day)
{
    clock.set(at("2026-12-29 13:02:00"));
    ASSERT_TRUE(charge_receipt(sqlca, open_form).ok());
    EXPECT_EQ(moment_text(open_form.header.time), "2026-12-29 13:02:00");
    // A voided form is stored as a header too, and needs a day to book its number.
    clock.set(at("2026-12-29 12:58:00"));
    receipt_header voided = form(take_form_number(sqlca).number).header;
    clock.set(at("2026-12-29 13:03:00"));
    ASSERT_TRUE(desk::void_receipt(sqlca, voided).ok());
    EXPECT_EQ(moment_text(voided.time), "2026-12-29 13:03:00");

    const settlement_row day = next_day();
    EXPECT_EQ(day.begin_number, "00000002");
    EXPECT_EQ(day.end_number, "00000003");
    EXPECT_EQ(day.amount, decimal::parse(u"35.3"));
}

// A time server pulls a clock that ran ten minutes fast back behind the settled day.
TEST_F(late_receipt, refuses_a_clock_set_back_behind_the_settled_day_and_stores_nothing)
{
    const notice behind{"提示", "系统时间早于最近一次结帐的截止时间,请核对系统时间后再操作!"};
    for (const char* moment : {"2026-12-29 12:50:00", "2026-12-29 13:00:00"}) {
        clock.set(at(moment));
        receipt fresh = form(take_form_number(sqlca).number, {line("XDT", "1", "20")});
        receipt_header unused = fresh.header;
        EXPECT_EQ(charge_receipt(sqlca, fresh).failure, behind) << moment;
        EXPECT_EQ(charge_receipt(sqlca, open_form).failure, behind) << moment;
        EXPECT_EQ(void_unused_number(sqlca, unused).failure, behind) << moment;
        EXPECT_FALSE(fresh.header.serial) << moment;
        EXPECT_EQ(fresh.header.time, at(moment));
    }
    EXPECT_EQ(rows("发票记录"), 1);
    EXPECT_EQ(book_from("00000001").current, "00000002");

    clock.set(at("2026-12-29 13:00:01"));
    ASSERT_TRUE(charge_receipt(sqlca, open_form).ok());
    EXPECT_EQ(moment_text(open_form.header.time), "2026-12-29 13:00:01");
    EXPECT_EQ(next_day().amount, decimal::parse(u"35.3"));
}

} // namespace
} // namespace desk
