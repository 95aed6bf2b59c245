/*
 * Tests a bar of buttons that reports each press to its owner as a letter and places its buttons
 * in a grid of columns. A small window holds the bar and collects the letters in order, so one
 * test compares the whole sequence and the other compares positions after resizing.
 */
#include "app/common/button_bar.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

namespace desk {
namespace {

// The columns have equal weight, so extra width is split evenly between them.
constraint_variables in_column(std::int16_t column)
{
    return {.position_y = 1,
            .position_x = column,
            .position_width = 1,
            .position_height = 1,
            .weight_x = 1,
            .weight_y = 1,
            .object_width = 347,
            .object_height = 108};
}

// Listed from right to left: index 0 is the rightmost button and index 2 the leftmost, which the
// index checks below rely on.
const bar_button buttons[] = {
    {"pb_3", "T", "&T退出", "D:\\vennox\\PICTURE\\htuichu.gif", {700, 20, 347, 108}, 30, in_column(3)},
    {"pb_2", "S", "&S删除", "D:\\vennox\\PICTURE\\hshanchu.gif", {350, 20, 347, 108}, 20, in_column(2)},
    {"pb_1", "Z", "&Z增加", "D:\\vennox\\PICTURE\\Hzengjia.gif", {0, 20, 347, 108}, 10, in_column(1)},
};

class bar_holder : public vx::window {
public:
    bar_holder() : window({.title = "bar", .place = {0, 0, 3000, 600}})
    {
        bar.set_size(1041, 108);
        bar.set_tab_order(10);
    }

    // Declared before the bar, whose callback appends to it, so it is built first and destroyed
    // last.
    std::vector<QString> commands;
    button_bar bar{*this, "uo_1", buttons, [this](const QString& code) { commands.push_back(code); }};
};

TEST(button_bar, each_button_raises_its_own_letter_by_click_access_key_or_space_and_none_by_enter)
{
    auto* holder = vx::open_window<bar_holder>();
    ASSERT_NE(holder, nullptr);
    vx::test::wait_until_active(*holder);
    vx::test::click(vx::test::find("pb_1"));
    vx::test::press_access_key('T');
    vx::test::press_access_key('S');
    vx::test::press_access_key('X'); // no such button
    vx::test::find("pb_3")->setFocus();
    vx::test::press(Qt::Key_Return); // no button of a bar is a default
    vx::test::press(Qt::Key_Space);
    // Z from the click, T and S from the access keys, nothing for X or Enter, and T again from
    // Space.
    EXPECT_EQ(holder->commands, (std::vector<QString>{"Z", "T", "S", "T"}));
    EXPECT_EQ(holder->bar.button(2).text(), "&Z增加");
}

TEST(button_bar, lays_its_buttons_out_side_by_side_and_shares_extra_width_equally)
{
    auto* holder = vx::open_window<bar_holder>();
    ASSERT_NE(holder, nullptr);
    auto x_of = [&](std::size_t index) { return holder->bar.button(index).x(); };
    holder->bar.set_size(1041, 108);
    EXPECT_EQ(x_of(2), 0);
    EXPECT_EQ(x_of(1), 347);
    EXPECT_EQ(x_of(0), 694);
    // The extra 300 gives each column 100, half on either side: 0 + 50, 447 + 50 and 894 + 50. In
    // height, (160 - 108) / 2 is 26.
    holder->bar.set_size(1341, 160);
    EXPECT_EQ(x_of(2), 50);
    EXPECT_EQ(x_of(1), 497);
    EXPECT_EQ(x_of(0), 944);
    EXPECT_EQ(holder->bar.button(0).y(), 26);
    EXPECT_EQ(holder->bar.button(0).width(), 347) << "the buttons are only moved";
}

} // namespace
} // namespace desk
