// A click on a column's header sorts the list by that column: Chinese by pinyin, equal rows in their
// order, and the row that was current stays current and highlighted.

#include "operators_list.h"

#include "runtime/data/attribute_text.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QTest>

namespace {

class sorting : public operators_books {
protected:
    void SetUp() override
    {
        operators_books::SetUp();
        store(
            {{"01", "张三"}, {"02", "李四"}, {"03", "王五"}, {"04", "李四"}, {"05", "阿明"}, {"06", "赵六"}});
        window = vx::open_window<list_window>();
        ASSERT_NE(window, nullptr);
        window->list.set_size(1600, 700);
        ASSERT_EQ(window->list.retrieve(), 6);
    }

    /// Clicks the middle of an object of the list, in the header or in the first row.
    void click(const QString& object, int first_row_offset = 0)
    {
        const qor_datawindow& list = window->list;
        const int x = list.describe(object + ".x").toInt() + list.describe(object + ".width").toInt() / 2;
        const int y = list.describe(object + ".y").toInt() + 9 + first_row_offset;
        auto* view = vx::test::find<QAbstractScrollArea>("dw_1");
        ASSERT_NE(view, nullptr);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(x, y));
    }

    QString codes() const
    {
        QStringList shown;
        for (int row = 1; row <= window->list.row_count(); ++row)
            shown << window->list.get_item(row, u"编号").text();
        return shown.join(' ');
    }

    QString current_code() const { return window->list.get_item(window->list.get_row(), u"编号").text(); }

    std::vector<int> highlighted() const { return highlighted_rows(window->list); }

    list_window* window = nullptr;
};

} // namespace

TEST_F(sorting, by_pinyin_each_way_in_turn_with_the_arrow_on_the_header)
{
    operators_list& list = window->list;
    ASSERT_EQ(list.set_row(3), 1); // 王五
    click("姓名_t");
    EXPECT_EQ(codes(), "05 02 04 03 01 06");
    EXPECT_EQ(list.describe(u"姓名_t.text"), "姓名↑");
    EXPECT_EQ(current_code(), "03");
    EXPECT_EQ(highlighted(), std::vector<int>{list.get_row()});

    click("姓名_t");
    EXPECT_EQ(codes(), "06 01 03 02 04 05") << "the two 李四 keep their order";
    EXPECT_EQ(list.describe(u"姓名_t.text"), "姓名↓");
    EXPECT_EQ(current_code(), "03");

    click("姓名_t");
    EXPECT_EQ(codes(), "05 02 04 03 01 06");
    EXPECT_EQ(list.describe(u"姓名_t.text"), "姓名↑");

    click("编号_t");
    EXPECT_EQ(codes(), "01 02 03 04 05 06");
    EXPECT_EQ(list.describe(u"编号_t.text"), "编号↑");
    EXPECT_EQ(list.describe(u"姓名_t.text"), "姓名") << "the header sorted before reads its name again";
    EXPECT_EQ(current_code(), "03");
    EXPECT_EQ(highlighted(), std::vector<int>{list.get_row()});
}

TEST_F(sorting, the_arrow_goes_on_a_header_s_own_text_and_comes_off_it_again)
{
    operators_list& list = window->list;
    ASSERT_EQ(list.modify(QString("备注_t.text=") + vx::modify_value("附加 '说明'")), "");
    struct step {
        const char* header;
        const char* remark; ///< what 备注_t reads after the click
        const char* name;   ///< what 姓名_t reads
    };
    for (const step& each :
         {step{"备注_t", "附加 '说明'↑", "姓名"}, step{"备注_t", "附加 '说明'↓", "姓名"},
          step{"姓名_t", "附加 '说明'", "姓名↑"}, step{"备注_t", "附加 '说明'↑", "姓名"}}) {
        click(each.header);
        EXPECT_EQ(list.describe(u"备注_t.text"), each.remark) << each.header;
        EXPECT_EQ(list.describe(u"姓名_t.text"), each.name) << each.header;
    }
}

TEST_F(sorting, a_row_equal_to_another_stays_the_one_that_was_current)
{
    store({{"07", "钱七"}, {"07", "钱七"}});
    operators_list& list = window->list;
    ASSERT_EQ(list.retrieve(), 8);
    ASSERT_EQ(list.set_row(8), 1); // the second of the two 钱七
    click("姓名_t");
    // 阿明 李四 李四 钱七 钱七 王五 张三 赵六: the second 钱七 is row 5.
    EXPECT_EQ(list.get_row(), 5);
    EXPECT_EQ(highlighted(), std::vector<int>{5});
}

TEST_F(sorting, a_click_on_a_row_sorts_nothing)
{
    click("姓名", 24);
    EXPECT_EQ(codes(), "01 02 03 04 05 06");
    EXPECT_EQ(window->list.describe(u"姓名_t.text"), "姓名");
    EXPECT_EQ(window->list.get_row(), 1);
}
