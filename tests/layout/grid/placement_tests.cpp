/*
 * Checks how one item is placed in its cell, given a constraint and the item's own size. One test
 * works through figures where cutting, insets or negative sizes matter, one crosses the anchors
 * with the fills, and one passes codes outside the known ones. A filled axis runs from inset to
 * inset; on an axis without fill the anchor sets the position and the item keeps its own size.
 */
#include "layout/grid/placement.h"
#include "records/constraint_codes.h"

#include "printing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using grid::placement;

namespace {

// A constraint given as {} means centred, with no fill and no insets.
struct placement_case {
    std::string name;
    vx::rect cell;
    stru_constraint constraint;
    vx::extent own;
    vx::rect area;
};

} // namespace

TEST(placement, worked_positions)
{
    // Centring cuts the finished coordinate once, not the half distance: 10 + (80 - 87) / 2 = 6.5
    // gives 6, where cutting -3.5 to -3 first would give 7. Left of the edge, -50 + 29.5 = -20.5
    // gives -20, not -21. Right alignment takes off inset and size: 500 - 5 - 120 = 375.
    const std::vector<placement_case> cases = {
        {"centring truncates toward zero", {100, 0, 301, 10}, {}, {80, 10}, {210, 0, 80, 10}},
        {"wider than its cell", {0, 0, 80, 10}, {}, {83, 10}, {-1, 0, 83, 10}},
        {"wider than its cell, from 10", {10, 0, 80, 10}, {}, {87, 10}, {6, 0, 87, 10}},
        {"a cell left of the edge", {-50, 0, 100, 10}, {}, {41, 10}, {-20, 0, 41, 10}},
        {"centring ignores the insets", {0, 0, 300, 10}, {.left = 20}, {100, 10}, {100, 0, 100, 10}},
        {"centred from -10", {-10, 0, 55, 10}, {}, {50, 10}, {-7, 0, 50, 10}},
        {"centred from 10",
         {10, 0, 55, 10},
         {.anchor = anchor::bottom, .fill = fill::vertical},
         {50, 10},
         {12, 0, 50, 10}},
        {"right aligned",
         {0, 0, 500, 10},
         {.right = 5, .anchor = anchor::top_right},
         {120, 10},
         {375, 0, 120, 10}},
        {"fill wins over the anchor",
         {0, 0, 100, 10},
         {.left = 4, .right = 6, .anchor = anchor::top_right, .fill = fill::horizontal},
         {120, 10},
         {4, 0, 90, 10}},
        {"insets larger than the cell",
         {0, 0, 10, 10},
         {.left = 8, .right = 8, .fill = fill::horizontal},
         {3, 10},
         {8, 0, -6, 10}},
        {"fill 1 under anchor 4",
         {0, 0, 100, 40},
         {.left = 2, .anchor = anchor::right, .fill = fill::horizontal},
         {30, 11},
         {2, 14, 98, 11}},
    };
    for (const placement_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<placement> where = grid::place(c.cell, c.constraint, c.own);
        // Ends the test before an empty answer is dereferenced below.
        ASSERT_TRUE(where);
        EXPECT_EQ(where->area, c.area);
    }
}

// Cell 10,20 100×61, insets 1 2 3 4, own size 31×11. Near, centred and far x: 11, 44, 77;
// y: 23, 45, 66. A filled axis runs from inset to inset: x 11 width 97, y 23 height 54.
TEST(placement, every_anchor_with_every_fill)
{
    // The item's expected corner when neither axis is filled.
    struct corner {
        std::int16_t anchor;
        int x;
        int y;
    };
    // Centred x is 10 + (100 - 31) / 2 = 44.5, cut to 44; far x is 110 - 2 - 31 = 77 and far y is
    // 81 - 4 - 11 = 66.
    const std::vector<corner> anchors = {
        {anchor::centre, 44, 45},    {anchor::top_left, 11, 23},    {anchor::top, 44, 23},
        {anchor::top_right, 77, 23}, {anchor::right, 77, 45},       {anchor::bottom_right, 77, 66},
        {anchor::bottom, 44, 66},    {anchor::bottom_left, 11, 66}, {anchor::left, 11, 45},
    };
    const vx::rect cell{10, 20, 100, 61};
    for (const corner& a : anchors) {
        for (std::int16_t how : {fill::none, fill::horizontal, fill::vertical, fill::both}) {
            SCOPED_TRACE(testing::Message() << "anchor " << a.anchor << " fill " << how);
            const bool across = how == fill::horizontal || how == fill::both;
            const bool down = how == fill::vertical || how == fill::both;
            const stru_constraint c{
                .left = 1, .right = 2, .top = 3, .bottom = 4, .anchor = a.anchor, .fill = how};
            // Each axis is decided by itself: for top_right with a horizontal fill, x goes from 77
            // to 11 and the width from 31 to 97, while y stays at the anchor's 23.
            const placement expected{
                {across ? 11 : a.x, down ? 23 : a.y, across ? 97 : 31, down ? 54 : 11}, across, down};
            EXPECT_EQ(grid::place(cell, c, {31, 11}), expected);
        }
    }
}

TEST(placement, codes_that_name_nothing_leave_the_item_alone)
{
    // One unknown code is enough: anchor -1 is refused even under a fill of both axes, where a
    // known anchor would have no effect.
    for (auto [code, how] : {std::pair<std::int16_t, std::int16_t>{9, fill::none},
                             {-1, fill::both},
                             {anchor::centre, 4},
                             {anchor::left, -1}}) {
        SCOPED_TRACE(testing::Message() << "anchor " << code << " fill " << how);
        EXPECT_EQ(grid::place({0, 0, 100, 100}, {.anchor = code, .fill = how}, {10, 10}), std::nullopt);
    }
}
