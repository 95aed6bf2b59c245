// A list that marks where the cashier stands highlights its current row and no other, however the row
// was reached; a list that does not mark it highlights nothing by itself.

#include "operators_list.h"

#include "tests/support/keyboard.h"

#include <gtest/gtest.h>

namespace {

class highlight : public operators_books {
protected:
    void SetUp() override
    {
        operators_books::SetUp();
        store({{"01", "张三"}, {"02", "李四"}, {"03", "王五"}, {"04", "李四"}, {"05", "阿明"}});
        window = vx::open_window<list_window>();
        ASSERT_NE(window, nullptr);
        window->list.set_size(1600, 700);
    }

    std::vector<int> highlighted() const { return highlighted_rows(window->list); }

    list_window* window = nullptr;
};

} // namespace

TEST_F(highlight, follows_the_current_row_through_retrieve_moves_keys_and_filters)
{
    operators_list& list = window->list;
    list.select_row(3, true);
    ASSERT_EQ(list.retrieve(), 5);
    EXPECT_EQ(highlighted(), std::vector<int>{1}) << "a retrieve tells its first row";

    ASSERT_EQ(list.set_row(4), 1);
    EXPECT_EQ(highlighted(), std::vector<int>{4});
    list.set_focus();
    vx::test::press(Qt::Key_Up);
    EXPECT_EQ(list.get_row(), 3);
    EXPECT_EQ(highlighted(), std::vector<int>{3});

    // A filter may leave the current row's number as it was and so raise no row change.
    ASSERT_TRUE(list.set_filter(u"姓名 <> '李四'"));
    list.filter();
    ASSERT_EQ(list.row_count(), 3);
    list.highlight_current_row();
    EXPECT_EQ(highlighted(), std::vector<int>{list.get_row()});

    ASSERT_TRUE(list.set_filter(u"姓名 = '没有'"));
    list.filter();
    list.highlight_current_row();
    EXPECT_TRUE(highlighted().empty());
}

TEST_F(highlight, a_list_that_does_not_mark_its_row_is_left_as_it_is)
{
    operators_list& list = window->list;
    list.set_highlight_current_row(false);
    ASSERT_EQ(list.retrieve(), 5);
    list.select_row(2, true);
    ASSERT_EQ(list.set_row(4), 1);
    EXPECT_EQ(highlighted(), std::vector<int>{2});
}
