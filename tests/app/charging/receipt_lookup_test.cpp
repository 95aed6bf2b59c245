/*
 * Puts three receipts a minute apart into the books, the middle one voided, and asks for receipts
 * by number and by time. The expected times are counted back from the test clock, which stands at
 * the third receipt once the fixture is built.
 */
#include "app/charging/receipt_lookup.h"
#include "app/common/desk.h"
#include "tests/app/support/charging_books.h"

namespace desk {
namespace {

using namespace std::chrono_literals;

class receipt_lookup : public charging_books {
protected:
    receipt_lookup()
    {
        // Three receipts a minute apart, the second one voided.
        for (const char* voided : {"0", "1", "0"}) {
            clock.advance(60s);
            exec("insert into 发票记录 (发票编号, 发生时间, 作废) values (?1, ?2, ?3)",
                 {QString("0000000%1").arg(++stored_), now(), voided});
        }
    }
    // Receipt 3 lies at the clock's moment and receipt 1 at 120 s before it; advancing the clock
    // inside a test would shift all of these.
    datetime at(int receipt) const { return clock.moment() - (3 - receipt) * 60s; }

    int stored_ = 0;
};

TEST_F(receipt_lookup, ties_each_end_of_a_period_to_the_nearest_receipt_within_it)
{
    const receipt_found second = receipt_numbered(sqlca, "00000002");
    ASSERT_TRUE(second.found());
    EXPECT_EQ(second.time, at(2));
    EXPECT_EQ(receipt_numbered(sqlca, "00000009").code, sql_code::not_found);

    // An end that falls exactly on a receipt's time includes it, and the voided second receipt is
    // found like the others.
    const struct {
        receipt_found found;
        std::optional<QString> number;
    } cases[] = {
        {first_receipt_from(sqlca, at(2)), "00000002"},
        {first_receipt_from(sqlca, at(1) + 1s), "00000002"},
        {first_receipt_from(sqlca, at(3) + 1s), std::nullopt},
        {last_receipt_until(sqlca, at(2)), "00000002"},
        {last_receipt_until(sqlca, at(3) - 1s), "00000002"},
        {last_receipt_until(sqlca, at(1) - 1s), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.found.found(), c.number.has_value());
        if (c.number)
            EXPECT_EQ(c.found.number, *c.number);
        else
            EXPECT_EQ(c.found.code, sql_code::not_found);
    }
}

} // namespace
} // namespace desk
