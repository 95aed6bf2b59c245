// A user object's scroll bars move its controls over what they cover and tell how they were worked.

#include "runtime/ui/static_text.h"
#include "runtime/ui/user_object.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include <utility>
#include <vector>

namespace {

using scroll = std::pair<vx::scroll_code, int>;

/// Remembers every scroll it is told of; the label stays at the left edge as a handler puts it back.
struct scrolled : vx::user_object {
    scrolled(vx::control_host& host, QString name) : user_object(host, std::move(name))
    {
        near.set_position(0, 0);
        near.set_size(320, 80);
        label.set_position(0, 100);
        label.set_size(320, 80);
        far.set_position(2000, 1500);
        far.set_size(320, 80);
    }
    void hscroll(unsigned scrollcode, int scrollpos) override
    {
        user_object::hscroll(scrollcode, scrollpos);
        across.push_back({static_cast<vx::scroll_code>(scrollcode), scrollpos});
        label.set_x(0);
    }
    void vscroll(unsigned scrollcode, int scrollpos) override
    {
        user_object::vscroll(scrollcode, scrollpos);
        down.push_back({static_cast<vx::scroll_code>(scrollcode), scrollpos});
    }
    vx::static_text near{*this, "near"};
    vx::static_text label{*this, "label"};
    vx::static_text far{*this, "far"};
    std::vector<scroll> across;
    std::vector<scroll> down;
};

class scrolling_window : public vx::window {
public:
    scrolling_window() : window({.place = {0, 0, 1800, 1400}})
    {
        contents.set_position(0, 0);
        contents.set_size(1600, 1200);
        contents.set_border(vx::border_style::lowered);
        contents.set_horizontal_scroll_bar(true);
        contents.set_vertical_scroll_bar(true);
        contents.set_horizontal_steps({.units_per_line = 64, .lines_per_page = 5});
        contents.set_vertical_steps({.units_per_line = 40, .lines_per_page = 10});
    }
    scrolled contents{*this, "contents"};
};

const bool registered = vx::register_window<scrolling_window>("scrolling_window");

struct user_object_scrolling : testing::Test {
    scrolling_window& shown = *static_cast<scrolling_window*>(vx::open_window("scrolling_window"));
    scrolled& contents = shown.contents;
    QScrollBar* across = vx::test::find<QScrollBar>("contents_hscroll");
    QScrollBar* down = vx::test::find<QScrollBar>("contents_vscroll");

    ~user_object_scrolling() override { vx::test::close_all_windows(); }

    void click_at(QScrollBar* bar, QPoint at) { QTest::mouseClick(bar, Qt::LeftButton, {}, at); }
    QPoint end_arrow(QScrollBar* bar) const { return {bar->width() - 4, bar->height() - 4}; }
};

TEST_F(user_object_scrolling, the_bars_scroll_over_what_the_controls_cover_by_their_steps)
{
    ASSERT_TRUE(registered);
    ASSERT_TRUE(across && down);
    // The far control's corner lies beyond the part in view by about the bars' width less the view.
    EXPECT_GT(contents.horizontal_scroll_limit(), 2320 - 1600);
    EXPECT_LT(contents.horizontal_scroll_limit(), 2320 - 1600 + 200);
    EXPECT_GT(contents.vertical_scroll_limit(), 1580 - 1200);
    EXPECT_LT(contents.vertical_scroll_limit(), 1580 - 1200 + 200);

    click_at(across, end_arrow(across));
    click_at(across, end_arrow(across));
    click_at(across, {across->width() - 40, across->height() / 2}); // the track behind the slider
    click_at(down, end_arrow(down));
    EXPECT_EQ(contents.across, (std::vector<scroll>{{vx::scroll_code::line_down, 64},
                                                    {vx::scroll_code::line_down, 128},
                                                    {vx::scroll_code::page_down, 128 + 320}}));
    EXPECT_EQ(contents.down, (std::vector<scroll>{{vx::scroll_code::line_down, 40}}));
    // Every control moved by what was scrolled, but the one the handler put back.
    EXPECT_EQ(contents.near.geometry(), (vx::rect{-448, -40, 320, 80}));
    EXPECT_EQ(contents.far.geometry(), (vx::rect{2000 - 448, 1500 - 40, 320, 80}));
    EXPECT_EQ(contents.label.geometry(), (vx::rect{0, 60, 320, 80}));
    EXPECT_EQ(vx::test::find("far")->x(), vx::x_to_pixels(2000 - 448));

    click_at(across, {4, across->height() / 2});
    EXPECT_EQ(contents.across.back(), (scroll{vx::scroll_code::line_up, 384}));
}

TEST_F(user_object_scrolling, less_to_show_brings_the_contents_back_and_a_bar_turned_off_to_the_start)
{
    ASSERT_TRUE(across && down);
    across->setValue(across->maximum());
    ASSERT_EQ(contents.across.back().first, vx::scroll_code::thumb_track);
    const int end = contents.horizontal_scroll_position();
    EXPECT_EQ(end, contents.horizontal_scroll_limit());

    // The far control brought within the view: nothing is left to scroll across.
    contents.far.set_position(0, contents.far.y());
    EXPECT_EQ(contents.horizontal_scroll_limit(), 0);
    EXPECT_FALSE(across->isEnabled());
    EXPECT_EQ(contents.across.back(), (scroll{vx::scroll_code::thumb_position, 0}));
    EXPECT_EQ(contents.near.x(), 0);
    EXPECT_EQ(contents.far.x(), end);

    // Moved far down again, it can be scrolled to; without the bar the contents are at the start.
    down->setValue(down->maximum());
    EXPECT_NE(contents.near.y(), 0);
    contents.set_vertical_scroll_bar(false);
    EXPECT_EQ(vx::test::find_widget("contents_vscroll"), nullptr);
    EXPECT_EQ(contents.near.y(), 0);
    EXPECT_EQ(contents.vertical_scroll_position(), 0);
}

} // namespace
