// The status strip: the left text takes what the panel has beyond 1371, the others keep 457, and
// all three are 72 high, centred in the panel's height.

#include "layout/panel/qor_statpanel.h"

#include "host_window.h"

#include <gtest/gtest.h>

namespace {

class strip_window : public host_window {
public:
    // Made with the window as its host and held as a member, so strip and window live equally
    // long.
    qor_statpanel strip{*this, "strip"};
};

// Answers in the order st_1, st_2, st_3, which is left to right and the reverse of the order among
// the children.
std::vector<vx::rect> texts(const qor_statpanel& strip)
{
    return {strip.st_1.geometry(), strip.st_2.geometry(), strip.st_3.geometry()};
}

} // namespace

TEST(statpanel, texts_stand_where_they_were_made_until_the_first_size_is_set)
{
    strip_window* window = vx::open_window<strip_window>();
    ASSERT_NE(window, nullptr);
    const qor_statpanel& strip = window->strip;
    EXPECT_EQ(strip.geometry(), (vx::rect{0, 0, 1746, 104}));
    EXPECT_EQ(strip.border(), vx::border_style::raised);
    EXPECT_TRUE(strip.uselayout());
    // These places leave gaps of 9 between the texts (5 + 457 = 462, the next at 471). The layout
    // closes them, so they also show that no pass has run yet.
    EXPECT_EQ(texts(strip), (std::vector<vx::rect>{{5, 4, 457, 72}, {471, 4, 457, 72}, {937, 4, 457, 72}}));
    for (const qor_statictext* text : {&strip.st_1, &strip.st_2, &strip.st_3}) {
        EXPECT_EQ(text->border(), vx::border_style::lowered);
        EXPECT_EQ(text->text(), "none");
    }
    // Made st_3 first, so st_1 is the third child.
    ASSERT_EQ(strip.controls().size(), 3u);
    EXPECT_EQ(strip.controls()[0], &strip.st_3);
    EXPECT_EQ(strip.controls()[2], &strip.st_1);
    // Three columns of 457 make 1371. Only the first has a weight, so whatever the panel has
    // beyond 1371 goes to st_1.
    EXPECT_EQ(strip.cells().columns(), (grid::track_set{{457, 457, 457}, {1, 0, 0}, 1371, 1}));
    EXPECT_EQ(strip.cells().rows(), (grid::track_set{{72}, {1}, 72, 1}));
}

TEST(statpanel, lays_out_its_three_texts_at_every_size)
{
    struct size_case {
        vx::extent panel;
        std::vector<vx::rect> expected; ///< st_1, st_2, st_3
    };
    // At 1746 the surplus is 375, so st_1 is 457 + 375 = 832 wide and st_3 begins at 832 + 457 =
    // 1289. The top is half the spare height: (104 - 72) / 2 = 16, and 105 gives 16 too because
    // the half is dropped. A panel of 60 is lower than its texts, which then begin at -6.
    const std::vector<size_case> cases = {
        {{1746, 104}, {{0, 16, 832, 72}, {832, 16, 457, 72}, {1289, 16, 457, 72}}},
        {{1371, 72}, {{0, 0, 457, 72}, {457, 0, 457, 72}, {914, 0, 457, 72}}},
        {{2000, 60}, {{0, -6, 1086, 72}, {1086, -6, 457, 72}, {1543, -6, 457, 72}}},
        {{1746, 105}, {{0, 16, 832, 72}, {832, 16, 457, 72}, {1289, 16, 457, 72}}},
    };
    strip_window* window = vx::open_window<strip_window>();
    ASSERT_NE(window, nullptr);
    for (const size_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panel.width << 'x' << c.panel.height);
        // One window takes the sizes in turn, larger and smaller, so a result that depended on the
        // size before would fail.
        window->strip.set_size(c.panel.width, c.panel.height);
        EXPECT_EQ(texts(window->strip), c.expected);
    }
}
