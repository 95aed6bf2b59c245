/*
 * Feeds hostile texts and extreme figures to the desk's charging, price list, settlement
 * conditions and charge items, below the windows. Each test starts on the books that its fixture
 * provides and either finds the input kept exactly as typed or sees it refused. Where a refusal is
 * expected, some tests go on to do valid work on the same books, to show that the refused input
 * has not blocked it. Most tests of the books end by checking their rules.
 */
#include "app/charging/invoice_batch.h"
#include "app/charging/item_lookup.h"
#include "app/charging/receipt_lookup.h"
#include "app/charging/receipt_store.h"
#include "app/settlement/daily_conditions.h"
#include "app/settlement/rollup_conditions.h"
#include "app/settlement/settlement_ledger.h"
#include "books_check.h"
#include "database/pinyin_code.h"
#include "desk_books.h"
#include "hostile_texts.h"
#include "runtime/data/data_store.h"

#include <QStringList>

namespace robustness {
namespace {

using namespace std::chrono;

// Texts that name no moment, no number of a receipt, no day and no month. (The month's and year's
// pickers cut their masked text to a flag, so only the day's reads a whole date.)
const QStringList impossible =
    typed_texts + QStringList{
                      "2026-02-30",          "2026-02-30 10:00:00",  "2026-13-01", "2026-13", "0000-00-00",
                      "2026-12-31 24:00:00", "99999999999999999999", "-1",         "1e9",     "",
                  };

class hostile_text : public desk_books {
protected:
    hostile_text() { EXPECT_TRUE(books::define_functions(vx::sqlca)); }

    // A failed assertion here returns from this helper only; it marks the test as failed, but the
    // test runs on.
    void exec(const QString& sql)
    {
        ASSERT_TRUE(vx::sqlca.execute(sql).ok()) << vx::sqlca.error_text().toStdString();
        ASSERT_TRUE(vx::sqlca.commit());
    }

    // Each pair is a line's quantity and then its price, as text; the form gets as many lines as
    // there are pairs.
    desk::receipt form_with(std::vector<std::pair<const char*, const char*>> figures)
    {
        std::optional<desk::receipt> form = desk.new_form(static_cast<int>(figures.size()));
        EXPECT_TRUE(form);
        for (std::size_t index = 0; index < figures.size(); ++index) {
            form->lines[index].quantity = vx::decimal::parse(QString(figures[index].first));
            form->lines[index].price = vx::decimal::parse(QString(figures[index].second));
        }
        return *form;
    }
};

TEST_F(hostile_text, a_receipt_keeps_the_payer_as_typed)
{
    for (const QString& text : typed_texts) {
        std::optional<desk::receipt> form = desk.new_form(1);
        ASSERT_TRUE(form);
        form->header.payer = payer_of(1) + text;
        ASSERT_TRUE(desk.charge(*form));
        EXPECT_EQ(
            vx::sqlca.select_row("select 姓名 from 发票记录 where 发票编号 = ?1", {form->header.number})[0],
            vx::value(payer_of(1) + text));
        // The typed text also serves as a receipt number to look up. The code must be `not_found`,
        // which tells a search that ran and found nothing from a statement that the text broke.
        EXPECT_EQ(desk::receipt_numbered(vx::sqlca, text).code, vx::sql_code::not_found);
    }
    EXPECT_EQ(broken_rules(database), "");
}

TEST_F(hostile_text, the_price_list_finds_what_was_typed_literally)
{
    // The doubled quote is SQL's way to write one, so the third code is stored as C'3.
    exec("insert into 收费项目 values ('A%1', '甲', '次', 1), ('B_2', '乙', '次', 2), ('C''3', '丙', '次', "
         "3), "
         "('D\"4', '丁', '次', 4), ('E\\5', '戊', '次', 5)");
    vx::data_store prices(u"dw_shoufeijiage");
    prices.set_transaction(vx::sqlca);
    ASSERT_EQ(prices.retrieve(), 8);
    // Taken as a wildcard, "%" would find all eight rows and "_" any row with a character in it;
    // taken literally, each finds the one code that holds it.
    const std::pair<QString, QStringList> finds[] = {
        {"%", {"A%1"}},   {"_", {"B_2"}}, {"'", {"C'3"}}, {"\"", {"D\"4"}},
        {"\\", {"E\\5"}}, {"%%", {}},     {"'); --", {}}, {"𠀀", {}},
    };
    for (const auto& [typed, found] : finds) {
        ASSERT_TRUE(prices.set_filter(desk::items_containing(typed))) << typed.toStdString();
        (void)prices.filter();
        QStringList codes;
        for (int row = 1; row <= prices.row_count(); ++row)
            codes << prices.item(row, u"收费代码").text();
        EXPECT_EQ(codes.join(' ').toStdString(), found.join(' ').toStdString()) << typed.toStdString();
    }
}

TEST_F(hostile_text, settlement_conditions_refuse_what_names_no_moment_number_or_day)
{
    // Gives the day something to settle, so that the plan at the end can succeed and the refusals
    // are not those of empty books.
    std::optional<desk::receipt> form = desk.new_form(2);
    ASSERT_TRUE(form && desk.charge(*form));
    clock.advance(hours{8});
    for (const QString& text : impossible) {
        for (const desk::condition_column column :
             {desk::condition_column::begin, desk::condition_column::end,
              desk::condition_column::begin_number, desk::condition_column::end_number}) {
            const desk::condition_check daily = desk::check_daily(vx::sqlca, {}, column, text);
            EXPECT_EQ(daily.verdict, desk::verdict::refused) << text.toStdString();
        }
        for (const desk::settlement_kind* kind : {&desk::monthly_settlement, &desk::yearly_settlement}) {
            for (const desk::condition_column column :
                 {desk::condition_column::begin, desk::condition_column::end})
                EXPECT_EQ(desk::check_rollup(vx::sqlca, *kind, {}, column, text).verdict,
                          desk::verdict::refused)
                    << text.toStdString();
        }
        EXPECT_EQ(desk::flag_from_picker(desk::daily_settlement, text), std::nullopt) << text.toStdString();
    }
    EXPECT_TRUE(desk.plan(desk::daily_settlement));
}

// The books add amounts up in whole ten-thousandths of a yuan, which a line or a receipt of ten
// billion yuan would overflow: the settlement of its day would fail for good.
TEST_F(hostile_text, figures_beyond_what_the_books_add_up_are_refused_and_the_day_still_settles)
{
    // The first three go beyond the limit in a single line, one of them below zero. In the last,
    // each line of 6,000,000,000 is under ten billion and only their sum, 12,000,000,000, is over
    // it.
    const std::vector<std::vector<std::pair<const char*, const char*>>> beyond = {
        {{"9999999999.99", "9999999999.99"}},
        {{"99999999", "99999999"}},
        {{"-99999999", "99999999"}},
        {{"1", "6000000000"}, {"1", "6000000000"}},
    };
    for (const auto& figures : beyond) {
        desk::receipt form = form_with(figures);
        const desk::outcome charged = desk::charge_receipt(vx::sqlca, form);
        ASSERT_FALSE(charged.ok()) << figures[0].first << " × " << figures[0].second;
        EXPECT_EQ(charged.failure->text, "请检查您输入的收费项目是否有错误,然后再试!");
        // A refused charge must leave no receipt row, and the count stays at 0 through all four
        // rounds.
        EXPECT_EQ(vx::sqlca.select_row("select count(*) from 发票记录")[0], vx::value(0));
    }
    // The second line comes to 0.0001, so the exact sum would be 9999999999.9901; the settlement
    // below is expected to show 9999999999.99.
    desk::receipt largest = form_with({{"1", "9999999999.99"}, {"0.01", "0.01"}});
    ASSERT_TRUE(desk.charge(largest));
    clock.advance(hours{8});
    const std::optional<desk_work::settling> planned = desk.plan(desk::daily_settlement);
    ASSERT_TRUE(planned);
    // Called directly, not through `desk.settle`, because the test needs the settled row with its
    // amount.
    const desk::settlement_outcome settled =
        desk::settle(vx::sqlca, desk::daily_settlement, planned->row, planned->flag, "管理员");
    ASSERT_EQ(settled.verdict, desk::verdict::accepted);
    EXPECT_EQ(settled.row.amount, vx::decimal::parse(QString("9999999999.99")));
    EXPECT_EQ(broken_rules(database), "");
}

TEST_F(hostile_text, a_book_that_ends_at_the_largest_number_closes_after_its_last_form)
{
    exec("insert into 发票使用情况 (领票时间, 起始编号, 截止编号, 状态) values ('2026-09-01 08:00:00', "
         "'9999999998', '9999999999', '新票')");
    // The first two numbers use up the book of two forms; the third must come from another book,
    // not from counting on to 10000000000.
    for (const char* number : {"9999999998", "9999999999", "00000001"}) {
        std::optional<desk::receipt> form = desk.new_form(1);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->header.number, number);
        ASSERT_TRUE(desk.charge(*form));
    }
    // The closed book keeps its last number as the current one, not the number after it.
    EXPECT_EQ(
        vx::sqlca.select_row("select 状态, 当前票号 from 发票使用情况 where 起始编号 = '9999999998'").columns,
        (std::vector<vx::value>{"使用完毕", "9999999999"}));
    EXPECT_EQ(broken_rules(database), "");
}

TEST_F(hostile_text, the_charge_items_keep_typed_text_as_typed_or_refuse_it)
{
    vx::data_store items(u"dw_shoufeixiangmu");
    items.set_transaction(vx::sqlca);
    ASSERT_EQ(items.retrieve(), 3);
    for (const char* price : {"99999999999999999999", "12,50", "1e3", "十二"}) {
        const int row = items.insert_row();
        EXPECT_FALSE(items.set_item(row, u"收费价格", QString(price))) << price;
        // The row goes again, so that the update below does not store an item without a price.
        items.delete_row(row);
    }
    QStringList kept;
    int code = 0;
    for (const QString& text : typed_texts) {
        const int row = items.insert_row();
        ASSERT_TRUE(items.set_item(row, u"收费代码", QString("H%1").arg(++code)));
        ASSERT_TRUE(items.set_item(row, u"收费价格", vx::decimal::parse(QString("12.5"))));
        const bool taken = items.set_item(row, u"项目名称", text);
        // A refused name leaves its row in place with the name unset. An empty string stands for
        // it here, keeping `kept` in step with the rows read back.
        kept << (taken ? text : QString());
        if (!taken) {
            // Only a text of more than 30 UTF-16 units may be refused; a character outside the
            // basic plane, such as 𠀀, counts as two.
            EXPECT_GT(text.size(), 30) << text.toStdString();
        }
    }
    ASSERT_EQ(items.update(), 1);
    ASSERT_TRUE(vx::sqlca.commit());
    QStringList stored;
    // Ordered by rowid to follow the order of insertion; by code, H10 would come before H2.
    ASSERT_TRUE(vx::sqlca.select_rows("select 项目名称 from 收费项目 where 收费代码 like 'H%' order by rowid",
                                      {}, [&](std::span<vx::value> row) { stored << row[0].text(); }));
    EXPECT_EQ(stored, kept);
}

} // namespace
} // namespace robustness
