// Controls and windows keep their geometry in layout units and show it in pixels.

#include "runtime/ui/command_button.h"
#include "runtime/ui/drop_down_list_box.h"
#include "runtime/ui/static_text.h"
#include "runtime/ui/user_object.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QResizeEvent>

namespace {

// A size as `resize` reports it, in layout units. The comparison lets whole lists of sizes be
// checked at once, order and repeats included.
struct size_seen {
    int width;
    int height;
    bool operator==(const size_seen&) const = default;
};

/// A panel that notes every size it is given.
struct noting_panel : vx::user_object {
    using user_object::user_object;
    void resize(int sizetype, int newwidth, int newheight) override
    {
        user_object::resize(sizetype, newwidth, newheight);
        seen.push_back({newwidth, newheight});
    }
    std::vector<size_seen> seen;
};

class sized : public vx::window {
public:
    sized() : window({.title = "尺寸", .place = {0, 0, 1586, 664}, .resizable = true})
    {
        button.set_position(1138, 44);
        button.set_size(347, 108);
        panel.set_position(0, 400);
        panel.set_size(1536, 156);
        inner.set_position(32, 8);
        inner.set_size(457, 72);
    }
    // Notes the client area, without the frame, whereas a control's `resize` is told the full size
    // it was given.
    void resize(int sizetype, int newwidth, int newheight) override
    {
        window::resize(sizetype, newwidth, newheight);
        seen.push_back({newwidth, newheight});
    }
    std::vector<size_seen> seen;
    vx::command_button button{*this, "qr"};
    noting_panel panel{*this, "panel"};
    vx::static_text inner{panel, "inner"};
};

const bool registered = vx::register_window<sized>("sized");

// The panel shows the scale: 1536 units are 336 pixels across (32 to 7), and 156 units are 39 down
// (4 to 1). The button's left edge at 1138 falls on pixel 249 and its right edge at 1138 + 347 =
// 1485 on 325, which leaves a width of 76.
TEST(geometry, units_become_pixels_by_the_edges)
{
    ASSERT_TRUE(registered);
    vx::open_window<sized>();
    // 347 x 108 units at 1138, 44: 76 x 27 pixels.
    EXPECT_EQ(vx::test::find("qr")->geometry(), QRect(249, 11, 76, 27));
    EXPECT_EQ(vx::test::find("panel")->geometry(), QRect(0, 100, 336, 39));
    // Relative to the panel that holds it.
    EXPECT_EQ(vx::test::find("inner")->geometry(), QRect(7, 2, 100, 18));
}

TEST(geometry, setting_a_size_raises_resize_at_once_and_a_size_below_one_hides_the_control)
{
    sized* w = vx::open_window<sized>();
    // Drops the sizes noted up to now, so that only the three calls below count.
    w->panel.seen.clear();
    w->panel.set_width(2000);
    w->panel.set_size(2000, 156); // the same again
    w->panel.set_height(-96);
    // The sizes are told as set, the negative one included, and a repeated size is told again.
    EXPECT_EQ(w->panel.seen, (std::vector<size_seen>{{2000, 156}, {2000, 156}, {2000, -96}}));
    EXPECT_EQ(w->panel.height(), -96);
    // Hiding the panel hides the text inside it as well. A height above zero brings both back.
    EXPECT_EQ(vx::test::find_widget("panel"), nullptr);
    EXPECT_EQ(vx::test::find_widget("inner"), nullptr);
    w->panel.set_height(156);
    EXPECT_NE(vx::test::find_widget("inner"), nullptr);
}

TEST(geometry, a_windows_size_includes_its_frame_and_resize_tells_the_client_area_in_units)
{
    sized* w = vx::open_window<sized>();
    // 1586 x 664 units are 347 x 166 pixels with the frame; the client area is 341 x 141.
    const QWidget* client = vx::test::find("sized");
    EXPECT_EQ(client->size(), QSize(341, 141));
    // Opening the window raises a single `resize`.
    EXPECT_EQ(w->seen, (std::vector<size_seen>{{vx::x_to_units(341), vx::y_to_units(141)}}));

    w->seen.clear();
    w->set_size(2000, 1000);
    // The width stays the number that was set, not one worked back from whole pixels.
    EXPECT_EQ(w->width(), 2000);
    // The frame takes 6 pixels across and 25 down: 1000 units are 250 pixels high, which leaves
    // 225 for the client area.
    EXPECT_EQ(client->size(), QSize(vx::x_to_pixels(2000) - 6, vx::y_to_pixels(1000) - 25));
    EXPECT_EQ(w->seen,
              (std::vector<size_seen>{{vx::x_to_units(client->width()), vx::y_to_units(client->height())}}));

    // As the user drags the frame.
    w->seen.clear();
    vx::test::find("sized")->resize(400, 200);
    EXPECT_EQ(w->seen, (std::vector<size_seen>{{vx::x_to_units(400), vx::y_to_units(200)}}));
    // The client area of 200 pixels and the frame's 25 make up the window's own height.
    EXPECT_EQ(w->height(), vx::y_to_units(225));
}

class crowded : public vx::window {
public:
    crowded() : window({.place = {0, 0, 1403, 548}})
    {
        // The button ends at 1600 units across and 600 down, past the window's 1403 by 548.
        button.set_position(100, 400);
        button.set_size(1500, 200);
    }
    vx::command_button button{*this, "far"};
};

TEST(geometry, the_client_area_grows_until_all_controls_fit)
{
    vx::open_window<crowded>();
    const QRect far = vx::test::find("far")->geometry();
    const QSize client = vx::test::find("far")->parentWidget()->size();
    // The margin on the far sides equals the one on the near sides. Across, the button runs from
    // pixel 22 to 350, so the client area is 372 wide; down, it runs from 100 to 150, so it is 250
    // high. The 1 is added because QRect's right() and bottom() name the last pixel inside.
    EXPECT_EQ(client, QSize(far.right() + 1 + far.left(), far.bottom() + 1 + far.top()));
}

// A drop-down list near the bottom, whose list drops far below the window: only its field counts.
class with_a_list : public vx::window {
public:
    with_a_list() : window({.place = {0, 0, 1403, 548}})
    {
        choice.set_position(27, 280);
        choice.set_size(1000, 400);
    }
    vx::drop_down_list_box choice{*this, "choice"};
};

TEST(geometry, a_drop_down_list_counts_with_its_field_alone)
{
    vx::open_window<with_a_list>();
    const QSize client = vx::test::find("choice")->parentWidget()->size();
    // The window keeps its declared size: 548 units are 137 pixels, 112 without the frame. The
    // open list would end at 680 units, or 170 pixels, and would have made the window grow had it
    // counted.
    EXPECT_EQ(client, QSize(vx::x_to_pixels(1403) - 6, vx::y_to_pixels(548) - 25));
}

} // namespace
