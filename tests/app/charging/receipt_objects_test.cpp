/*
 * Fills the books through the same charge and void functions that the desk uses, then retrieves
 * the data objects of charging and compares what they hold or show. The fixture opens one book of
 * a hundred numbers, and each charge takes the book's next number, so the receipt numbers in the
 * expectations follow the order of the charges. Stored values are read by column, formatted or
 * computed ones by the text they display.
 */
#include "app/charging/invoice_batch.h"
#include "app/charging/item_lookup.h"
#include "app/charging/receipt_store.h"
#include "app/common/desk.h"
#include "runtime/data/data_store.h"
#include "tests/app/support/charging_books.h"

namespace desk {
namespace {

using namespace std::chrono_literals;

// The lists and forms of charging, read from real books.
class receipt_objects : public charging_books {
protected:
    receipt_objects()
    {
        exec("insert into 科室信息 values ('02', '内科')");
        receive_book("00000001", "00000100");
    }

    /// Charges one receipt a minute after the last; answers it as stored.
    receipt charge(std::vector<receipt_line> lines, const QString& department = "01")
    {
        // The clock moves before the form is made, so that each receipt has a minute of its own
        // and a period can be cut between two of them.
        clock.advance(60s);
        receipt typed = form(take_form_number(sqlca).number, std::move(lines));
        typed.header.department = department;
        // charge_receipt works on the form itself, so the answer carries what storing filled in,
        // such as the serial that the item lines are retrieved by.
        EXPECT_TRUE(charge_receipt(sqlca, typed).ok());
        return typed;
    }

    // The name must exist in the object's definition, because the found object is dereferenced
    // unchecked. Rows count from 1.
    static QString shown(data_store& store, int row, const char* object)
    {
        return store.display_text(row, *store.definition().find_object(QString::fromUtf8(object)));
    }
    static QStringList column(const data_store& store, const char* name)
    {
        QStringList values;
        for (int row = 1; row <= store.row_count(); ++row)
            values << store.item(row, QString::fromUtf8(name)).text();
        return values;
    }
};

TEST_F(receipt_objects, price_list_finds_typed_text_anywhere_in_code_or_pinyin_and_literally)
{
    // Codes with %, _ and a quote are here because these characters mean something in a pattern or
    // a quoted string; typed by the cashier, each must match only itself.
    exec("insert into 收费项目 values ('01', '尿常规', '次', 8), ('101', '便常规', '次', 6), "
         "('X%1', '百分', '次', 1), ('X_2', '下划', '次', 1), ('O''K', '引号', '次', 1)");
    data_store prices{u"dw_shoufeijiage"};
    prices.set_transaction(sqlca);
    ASSERT_EQ(prices.retrieve(), 8);
    // The order is not that of character codes, by which X_2 would follow XDT.
    EXPECT_EQ(column(prices, "收费代码"),
              (QStringList{"01", "101", "GGN", "O'K", "X_2", "X%1", "XCG", "XDT"}));
    // No pinyin was inserted, so it is derived from the name: 尿常规 gives NCG. That is how typing CG
    // finds 01 and 101, whose codes lack those letters.
    EXPECT_EQ(column(prices, "拼音代码").mid(0, 3), (QStringList{"NCG", "BCG", "GGN"}));
    EXPECT_EQ(shown(prices, 7, "收费价格"), "12.50");

    const struct {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"01", {"01", "101"}},
        {"xcg", {"XCG"}},
        {"CG", {"01", "101", "XCG"}},
        {"%", {"X%1"}},
        {"_", {"X_2"}},
        {"'", {"O'K"}},
        {"zzz", {}},
        {"X", {"X_2", "X%1", "XCG", "XDT"}},
    };
    // Each filter works on all eight retrieved rows and not on what the last one left: zzz leaves
    // none, yet X after it finds four.
    for (const auto& c : cases) {
        ASSERT_TRUE(prices.set_filter(items_containing(QString::fromUtf8(c.typed)))) << c.typed;
        prices.filter();
        EXPECT_EQ(column(prices, "收费代码"), c.found) << c.typed;
    }
}

TEST_F(receipt_objects, item_lines_show_a_receipt_and_total_only_the_lines_with_a_code)
{
    // 2 × 12.5 + 1 × 35.3 = 60.30.
    const receipt stored = charge({line("XCG", "2", "12.5"), line("GGN", "1", "35.3")});
    data_store lines{u"dw_shoufeimingxi"};
    lines.set_transaction(sqlca);
    ASSERT_EQ(lines.retrieve({*stored.header.serial}), 2);
    EXPECT_EQ(column(lines, "项目名称"), (QStringList{"血常规", "肝功能"}));
    EXPECT_EQ(shown(lines, 1, "合计"), "25.00");
    EXPECT_EQ(shown(lines, 1, "sum"), "60.30");

    // The new row has a quantity and a price but no code. Its 3 × 20 appears neither as its own
    // total, which stays blank, nor in the sum, which would otherwise be 120.30.
    const int typed = lines.insert_row();
    ASSERT_TRUE(lines.set_item(typed, u"数量", 3));
    ASSERT_TRUE(lines.set_item(typed, u"价格", 20));
    EXPECT_EQ(shown(lines, typed, "合计"), "");
    EXPECT_EQ(shown(lines, 1, "sum"), "60.30");
}

TEST_F(receipt_objects, header_shows_department_and_void_by_name)
{
    receipt stored = charge({line("XCG", "1", "12.5")}, "02");
    data_store header{u"dw_fapiao"};
    header.set_transaction(sqlca);
    ASSERT_EQ(header.retrieve({"00000001"}), 1);
    EXPECT_EQ(shown(header, 1, "科室"), "内科");
    EXPECT_EQ(shown(header, 1, "作废"), "正常");
    EXPECT_EQ(shown(header, 1, "tishi"), "");
    ASSERT_TRUE(void_receipt(sqlca, stored.header).ok());
    ASSERT_EQ(header.retrieve({"00000001"}), 1);
    EXPECT_EQ(shown(header, 1, "作废"), "作废");
    EXPECT_EQ(shown(header, 1, "tishi"), "作废");
}

TEST_F(receipt_objects, browser_lists_charged_and_voided_receipts_of_a_period_with_their_amounts)
{
    // Number 1 is charged for 25, number 2 charged for 35.3 and then voided, number 3 voided
    // without a charge, and number 4 charged for 32.5.
    const receipt first = charge({line("XCG", "2", "12.5")});
    receipt voided = charge({line("GGN", "1", "35.3")});
    ASSERT_TRUE(void_receipt(sqlca, voided.header).ok());
    // Number 3 does not pass through charge(), so the clock is moved by hand to give it a minute
    // of its own.
    clock.advance(60s);
    receipt_header unused = form(take_form_number(sqlca).number).header;
    ASSERT_TRUE(void_unused_number(sqlca, unused).ok());
    const receipt last = charge({line("XDT", "1", "20"), line("XCG", "1", "12.5")}, "02");

    data_store charged{u"dw_shoufeiqingkuang"};
    charged.set_transaction(sqlca);
    data_store voids{u"dw_zuofeijilu"};
    voids.set_transaction(sqlca);
    // Both ends of the period belong to it; a start one second later, further down, drops the
    // first receipt.
    ASSERT_EQ(charged.retrieve({first.header.time, last.header.time}), 2);
    EXPECT_EQ(column(charged, "发票编号"), (QStringList{"00000001", "00000004"}));
    EXPECT_EQ(shown(charged, 2, "单据金额"), "32.50");
    EXPECT_EQ(shown(charged, 2, "科室"), "内科");
    EXPECT_EQ(shown(charged, 1, "作废"), "否");
    // 25 + 32.5 = 57.5; the voided 35.3 is left out and is summed in the list of voids instead.
    EXPECT_EQ(shown(charged, 1, "汇总合计"), "57.5");
    ASSERT_EQ(charged.retrieve({first.header.time + 1s, last.header.time}), 1);

    ASSERT_EQ(voids.retrieve({first.header.time, last.header.time}), 2);
    EXPECT_EQ(column(voids, "发票编号"), (QStringList{"00000002", "00000003"}));
    EXPECT_EQ(shown(voids, 1, "作废"), "是");
    // A number voided unused has no lines, so its amount is blank and not zero.
    EXPECT_EQ(shown(voids, 2, "单据金额"), "");
    EXPECT_EQ(shown(voids, 1, "汇总合计"), "35.3");

    data_store recall{u"dw_tidan"};
    recall.set_transaction(sqlca);
    // The recall list takes charged and voided receipts alike; ending a second early leaves out
    // number 4 alone.
    ASSERT_EQ(recall.retrieve({first.header.time, last.header.time - 1s}), 3);
    EXPECT_EQ(column(recall, "发票编号"), (QStringList{"00000001", "00000002", "00000003"}));
    EXPECT_EQ(shown(recall, 2, "作废"), "是");
    EXPECT_EQ(shown(recall, 1, "发生时间"), to_text(first.header.time));
}

} // namespace
} // namespace desk
