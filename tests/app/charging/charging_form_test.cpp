/*
 * Checks how a blank receipt form is prepared and how an item is taken into one of its lines. The
 * fixture fills a price list through the same transaction as the form's header and lines, and both
 * tests read the result back as a receipt. The second test goes on to charge that receipt and
 * shows the stored header again.
 */
#include "app/charging/charging_form.h"
#include "app/charging/invoice_batch.h"
#include "app/charging/receipt_store.h"
#include "app/common/desk.h"
#include "tests/app/support/charging_books.h"

namespace desk {
namespace {

class charging_form : public charging_books {
protected:
    charging_form()
    {
        // A price with four decimals, so that a test can see it rounded: 12.3456 becomes 12.35.
        exec("insert into 收费项目 values ('B12', '彩超', '次', 12.3456)");
        header.set_transaction(sqlca);
        lines.set_transaction(sqlca);
        prices.set_transaction(sqlca);
        EXPECT_EQ(prices.retrieve(), 4);
    }

    // Searches rows 1 to 4, the count the constructor expects, so another price row needs both
    // changed.
    int item(const char* code) const { return prices.find(QString("收费代码 = '%1'").arg(code), 1, 4); }

    data_store header{u"dw_fapiao"};
    data_store lines{u"dw_shoufeimingxi"};
    data_store prices{u"dw_shoufeijiage"};
};

TEST_F(charging_form, prepares_five_blank_lines_under_a_header_on_the_number)
{
    prepare_form(header, lines, "00000007", "收费员");
    const receipt form = form_of(header, lines);
    EXPECT_EQ(form.header.number, "00000007");
    EXPECT_EQ(form.header.time, now());
    EXPECT_EQ(form.header.cashier, "收费员");
    EXPECT_EQ(form.header.department, "01");
    EXPECT_FALSE(form.header.voided);
    EXPECT_FALSE(form.header.serial);
    ASSERT_EQ(form.lines.size(), 5u);
    EXPECT_FALSE(form.lines[0].counts());
    EXPECT_EQ(lines.describe(u"收费代码.protect 数量.protect 价格.protect"), "0\n0\n1");
}

TEST_F(charging_form, takes_an_item_with_quantity_1_and_its_price_to_the_fen)
{
    prepare_form(header, lines, "00000007", "收费员");
    // A quantity left over from before shows that taking an item sets it back to 1.
    ASSERT_TRUE(lines.set_item(2, u"数量", 4));
    take_item(lines, 2, prices, item("B12"));
    take_item(lines, 4, prices, item("XCG"));
    receipt form = form_of(header, lines);
    EXPECT_EQ(form.lines[1].code, "B12");
    EXPECT_EQ(form.lines[1].quantity, decimal(1));
    EXPECT_EQ(form.lines[1].price, *decimal::parse(u"12.35"));
    EXPECT_EQ(lines.item(2, u"项目名称"), value("彩超"));
    // B12 gives 12.35 and XCG the other 12.50; the blank lines add nothing.
    EXPECT_EQ(amount_due(form.lines), *decimal::parse(u"24.85"));

    // The charge consumes the form's number, so a book in use must stand at exactly that number.
    receive_book("00000007", "00000010", "使用中");
    exec("update 发票使用情况 set 当前票号 = '00000007'");
    ASSERT_TRUE(charge_receipt(sqlca, form).ok());
    show_stored(header, form.header);
    EXPECT_EQ(state_of(sqlca, form_of(header, lines).header), header_state::charged);
}

} // namespace
} // namespace desk
