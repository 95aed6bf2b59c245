/*
 * Checks what a store does with rows in memory, without any database: sorting, filtering, finding,
 * evaluating expressions, inserting, deleting, copying and selecting. Each fixture test starts
 * from the same five rows, which refill() puts back in a known order whenever an earlier step has
 * disturbed it. Rows and columns are numbered from 1, and several calls give 0 a meaning of its
 * own. Malformed expressions are answered with a result such as false, -1, null or an exclamation
 * mark, whereas a row number out of range throws. The last test is apart from the fixture and
 * looks definitions up by name.
 */
#include "runtime/core/decimal.h"
#include "runtime/core/runtime_fault.h"
#include "runtime/data/data_store.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

/// Rows that only the program fills: names, a department and an amount.
data_object people()
{
    // There is no select and no update table, so rows come only from insert_row() and set_item().
    // The computed 双倍 can be sorted and summed like a column.
    return {
        .name = "d_people",
        .columns = {{"姓名", char_type(10)}, {"科室", char_type(2)}, {"金额", decimal_type(2)}},
        .objects = {{.kind = object_kind::compute, .name = "双倍", .text = "金额 * 2"}},
    };
}

class data_store_rows : public testing::Test {
protected:
    void SetUp() override
    {
        store.set_definition(people());
        refill();
    }

    /// Han in code point order is 周 张 李 王 阿, by pinyin 阿 李 王 张 周.
    void refill()
    {
        // Dropping the old rows first brings back insertion order, which the tests of equal rows
        // depend on.
        store.reset();
        fill({{"张三", "01", "10.10"},
              {"李四", "02", "0.20"},
              {"王五", "01", "3.00"},
              {"阿明", "02", "0.20"},
              {"周六", "01", "5"}});
    }

    void fill(const std::vector<std::vector<QString>>& given)
    {
        // The vector counts from 0 and the store from 1, hence the added one. Amounts are given as
        // text and held as decimals, so "5" and "3.00" compare as numbers.
        for (const auto& row : given) {
            const int added = store.insert_row();
            for (std::size_t column = 0; column < row.size(); ++column)
                ASSERT_TRUE(store.set_item(added, static_cast<int>(column) + 1, row[column]));
        }
    }

    std::vector<QString> names() const
    {
        std::vector<QString> shown;
        // Walks only the rows in view, so after a filter the names left out are missing here.
        for (int row = 1; row <= store.row_count(); ++row)
            shown.push_back(store.item(row, u"姓名").text());
        return shown;
    }

    data_store store;
};

TEST_F(data_store_rows, sorts_chinese_by_pinyin_and_keeps_equal_rows_in_order)
{
    struct sorted {
        const char* criteria;
        std::vector<QString> names;
    };
    // In the fourth case #2 is 科室, so department 02 comes first: 李四 and 阿明 both have 0.20 and stay
    // as inserted. Then 01 follows by amount: 王五 3.00, 周六 5, 张三 10.10. Compared as text, 10.10
    // would have come before 3.00.
    const sorted cases[] = {
        {"姓名 a", {"阿明", "李四", "王五", "张三", "周六"}},
        {"姓名 d", {"周六", "张三", "王五", "李四", "阿明"}},
        {"科室 a", {"张三", "王五", "周六", "李四", "阿明"}},
        {"#2 d, 金额 a", {"李四", "阿明", "王五", "周六", "张三"}},
        {"双倍 d", {"张三", "周六", "王五", "李四", "阿明"}},
    };
    for (const auto& [criteria, expected] : cases) {
        refill();
        ASSERT_TRUE(store.set_sort(QString::fromUtf8(criteria))) << criteria;
        store.sort();
        EXPECT_EQ(names(), expected) << criteria;
        // The second sort by the same criteria changes nothing: equal rows keep their order.
        store.sort();
        EXPECT_EQ(names(), expected) << criteria;
    }
    // An unknown column name or number is refused, and the criteria accepted last stay in force.
    EXPECT_FALSE(store.set_sort(u"没有 a"));
    EXPECT_FALSE(store.set_sort(u"#9"));
    EXPECT_EQ(store.sort_text(), "双倍 d");
}

TEST_F(data_store_rows, filters_rows_out_and_back_in)
{
    ASSERT_TRUE(store.set_filter(u"科室 = '01'"));
    EXPECT_EQ(store.filter(), 3);
    EXPECT_EQ(store.filtered_count(), 2);
    EXPECT_EQ(names(), (std::vector<QString>{"张三", "王五", "周六"}));

    // The new filter is tried on all five rows, including the two that the first one hid. 张三
    // (10.10) and 周六 (5) pass by amount and 李四 by name. 李四 comes last although inserted second,
    // because rows brought back from hiding go behind those that stayed in view.
    ASSERT_TRUE(store.set_filter(u"姓名 like '%四%' or 金额 > 4"));
    EXPECT_EQ(store.filter(), 3);
    EXPECT_EQ(names(), (std::vector<QString>{"张三", "周六", "李四"}));

    ASSERT_TRUE(store.set_filter(u""));
    EXPECT_EQ(store.filter(), 5);
    EXPECT_EQ(store.filtered_count(), 0);
    EXPECT_FALSE(store.set_filter(u"科室 = "));
    EXPECT_EQ(store.filter_text(), "");
}

TEST_F(data_store_rows, finds_forwards_and_backwards)
{
    // Rows 2 and 4 match. A start above the end searches backwards, so 5 to 1 meets row 4 first,
    // and bounds outside the rows are cut to fit. 0 means no match, -1 an expression that cannot
    // be read.
    EXPECT_EQ(store.find(u"科室 = '02'", 1, 5), 2);
    EXPECT_EQ(store.find(u"科室 = '02'", 3, 5), 4);
    EXPECT_EQ(store.find(u"科室 = '02'", 5, 1), 4);
    EXPECT_EQ(store.find(u"科室 = '03'", 1, 5), 0);
    EXPECT_EQ(store.find(u"科室 = '02'", 0, 99), 2);
    EXPECT_EQ(store.find(u"科室 = ", 1, 5), -1);
}

TEST_F(data_store_rows, sums_amounts_over_all_rows_exactly)
{
    store.reset();
    for (int row = 0; row < 1000; ++row)
        fill({{"张三", "01", "0.10"}});
    fill({{"李四", "01", "0.01"}});
    store.insert_row(); // a blank line counts for nothing
    // 1000 times 0.10 plus 0.01 is exactly 100.01. Adding binary fractions would drift, because
    // 0.10 has no exact binary form.
    EXPECT_EQ(store.evaluate(u"sum(金额 for all)", 1), value(*decimal::parse(u"100.01")));
    // Row 0 will do for a sum over all rows, since no single row is asked for.
    EXPECT_EQ(store.evaluate(u"sum(双倍 for all)", 0).text(), "200.02");
    EXPECT_EQ(store.describe(u"Evaluate('sum( 金额 FOR ALL)', 0)"), "100.01");
    EXPECT_TRUE(store.evaluate(u"sum(", 1).is_null());
}

TEST_F(data_store_rows, answers_pages_as_whoever_lays_the_rows_out_tells)
{
    EXPECT_EQ(store.describe(u"evaluate('PAGE()',5) evaluate('PAGECOUNT()',0)"), "1\n1");
    // Row 4 gives (4 + 1) / 2 = 2 as its page, and the 3 comes back as the page count. With no
    // function set, both answers are 1.
    store.page_of = [](int row) { return position{row, (row + 1) / 2, 3}; };
    EXPECT_EQ(store.describe(u"evaluate('PAGE()',4) evaluate('PAGECOUNT()',0)"), "2\n3");
    EXPECT_EQ(store.describe(u"evaluate('PAGE(',4)"), "!");
}

TEST_F(data_store_rows, inserts_deletes_and_copies_rows)
{
    store.set_current_row(3);
    EXPECT_EQ(store.insert_row(1), 1);
    // The current row follows its data: a row inserted above moves it from 3 to 4.
    EXPECT_EQ(store.current_row(), 4);
    EXPECT_EQ(store.status(1), row_status::new_row);
    store.delete_row(1);
    EXPECT_EQ(store.deleted_count(), 0); // a new row leaves no trace
    // Clears the new state of the rows, so that the next deletion counts as one of a stored row
    // and is remembered for an update.
    store.reset_update();
    store.delete_row(5);
    EXPECT_EQ(store.deleted_count(), 1);
    EXPECT_EQ(store.row_count(), 4);

    data_store copy;
    copy.set_definition(people());
    // Rows 2 and 3 are 李四 and 王五 again by now. In the target they count as new rows with values,
    // whatever their state in the source.
    store.copy_rows(2, 3, copy, 0);
    EXPECT_EQ(copy.row_count(), 2);
    EXPECT_EQ(copy.item(2, u"姓名"), value("王五"));
    EXPECT_EQ(copy.status(1), row_status::new_modified);
    EXPECT_THROW(store.delete_row(9), runtime_fault);
    EXPECT_THROW(store.copy_rows(1, 9, copy, 0), runtime_fault);
}

TEST_F(data_store_rows, selects_rows)
{
    // Row 0 stands for every row here. next_selected() looks behind the row it is given, so 0
    // starts at the top, and a result of 0 means that none is left.
    store.select_row(0, true);
    store.select_row(2, false);
    EXPECT_EQ(store.next_selected(0), 1);
    EXPECT_EQ(store.next_selected(1), 3);
    store.select_row(0, false);
    EXPECT_EQ(store.next_selected(0), 0);
}

TEST(data_object_registry, finds_definitions_whatever_their_case)
{
    // The registration has to exist before the store is built by name on the next line.
    static const data_object_registrar registration{"d_people_registered", people};
    data_store store(u"D_People_Registered");
    EXPECT_TRUE(store.has_definition());
    EXPECT_EQ(store.definition().column_number(u"科室"), 2);
    EXPECT_FALSE(store.set_dataobject(u"d_nobody"));
    EXPECT_FALSE(find_data_object(u"d_nobody"));
}

} // namespace
} // namespace vx
