/*
 * Checks the conversion between layout units and pixels, for single lengths and for whole
 * rectangles.
 */
#include "runtime/core/geometry.h"

#include <gtest/gtest.h>

TEST(geometry, units_and_pixels_round_to_the_nearest)
{
    // The rows fit 7 pixels to 32 units across and 1 to 4 down, with halves rounded away from
    // zero: 16 across is 3.5 and gives 4, -2 down is -0.5 and gives -1.
    const struct {
        int units;
        int across;
        int down;
    } cases[] = {
        {347, 76, 87}, {108, 24, 27}, {16, 4, 4},  {15, 3, 4}, {2, 0, 1},
        {1, 0, 0},     {-16, -4, -4}, {-2, 0, -1}, {0, 0, 0},  {32, 7, 8},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(vx::x_to_pixels(test.units), test.across) << test.units;
        EXPECT_EQ(vx::y_to_pixels(test.units), test.down) << test.units;
    }
    EXPECT_EQ(vx::x_to_units(76), 347);
    EXPECT_EQ(vx::x_to_units(7), 32);
    EXPECT_EQ(vx::x_to_units(-1), -5);
    EXPECT_EQ(vx::y_to_units(27), 108);
}

TEST(geometry, neighbours_stay_neighbours_in_pixels)
{
    // Each 16 units wide is 3.5 pixels: converting sizes would leave a gap or an overlap.
    const vx::rect left = vx::to_pixels({0, 2, 16, 6});
    // The edges 0, 16, 32 and 48 become 0, 4, 7 and 11, so the equal widths turn into 4, 3 and 4.
    const vx::rect middle = vx::to_pixels({16, 8, 16, 6});
    const vx::rect right = vx::to_pixels({32, 14, 16, 6});
    EXPECT_EQ(left.x + left.width, middle.x);
    EXPECT_EQ(middle.x + middle.width, right.x);
    EXPECT_EQ(left.y + left.height, middle.y);
    EXPECT_EQ(middle.y + middle.height, right.y);
    EXPECT_EQ(left.width + middle.width + right.width, 11);
    EXPECT_EQ(vx::to_pixels({0, 0, 347, 108}), (vx::rect{0, 0, 76, 27}));
    // The far edges, -10 and 2 units, become -2 and 1; less the near ones, 2 and 3, that leaves -4
    // and -2.
    EXPECT_EQ(vx::to_pixels({10, 10, -20, -8}), (vx::rect{2, 3, -4, -2}));
}
