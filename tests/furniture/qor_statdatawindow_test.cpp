// The status-strip panel: the data window fills what the strip of four equal texts leaves.

#include "furniture/qor_statdatawindow.h"
#include "runtime/ui/window.h"
#include "runtime/ui/window_registry.h"

#include <gtest/gtest.h>

namespace {

class holder : public vx::window {
public:
    holder() : window({.title = "状态", .place = {0, 0, 2400, 900}, .resizable = true}) {}

    qor_statdatawindow uo{*this, "uo_1"};
};

class status_strip : public testing::Test {
protected:
    status_strip() : shown(*vx::open_window<holder>()) {}

    std::vector<vx::rect> places() const
    {
        return {panel.dw.geometry(), panel.st_1.geometry(), panel.st_2.geometry(), panel.st_3.geometry(),
                panel.st_4.geometry()};
    }

    holder& shown;
    qor_statdatawindow& panel = shown.uo;
};

TEST_F(status_strip, children_stand_where_they_were_made_until_the_first_resize)
{
    EXPECT_EQ(panel.dw.width(), 1847);
    EXPECT_EQ(panel.dw.height(), 460);
    EXPECT_EQ(panel.st_4.geometry(), (vx::rect{1399, 468, 457, 72}));
    EXPECT_EQ(panel.st_3.geometry(), (vx::rect{928, 468, 457, 72}));
    EXPECT_EQ(panel.st_2.geometry(), (vx::rect{462, 468, 457, 72}));
    EXPECT_EQ(panel.st_1.geometry(), (vx::rect{0, 468, 457, 72}));
    EXPECT_EQ(panel.st_1.text(), "none");
}

struct strip_case {
    vx::extent panel;
    std::vector<vx::rect> expected; // dw, st_1 to st_4
};

TEST_F(status_strip, data_window_fills_above_a_strip_of_four_equal_texts)
{
    const strip_case cases[] = {
        {{1888, 564},
         {{0, 0, 1888, 492},
          {0, 492, 472, 72},
          {472, 492, 472, 72},
          {944, 492, 472, 72},
          {1416, 492, 472, 72}}},
        // Higher: only the data window grows; the strip follows the foot.
        {{1888, 800},
         {{0, 0, 1888, 728},
          {0, 728, 472, 72},
          {472, 728, 472, 72},
          {944, 728, 472, 72},
          {1416, 728, 472, 72}}},
        // Wider: four equal columns, the data window as wide as the four.
        {{2228, 564},
         {{0, 0, 2228, 492},
          {0, 492, 557, 72},
          {557, 492, 557, 72},
          {1114, 492, 557, 72},
          {1671, 492, 557, 72}}},
    };
    for (const strip_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panel.width << "×" << c.panel.height);
        panel.set_size(c.panel.width, c.panel.height);
        EXPECT_EQ(places(), c.expected);
    }
}

} // namespace
