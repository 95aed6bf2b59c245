/*
 * Checks the layout pass on small grids whose figures can be worked by hand. Each grid is built
 * from constraints, and its tracks, cells or placements are compared with the expected ones for a
 * given space. The tests go from the sharing and centring of sizes to the cells that these give,
 * and then to the items placed in them. Shares and halves are cut toward zero, below zero too, so
 * tracks can add up to a little less than the space.
 */
#include "layout/grid/cell_walk.h"
#include "layout/grid/grid_layout.h"
#include "layout/grid/track_set.h"
#include "records/constraint_codes.h"

#include "printing.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

using grid::cell_grid;
using grid::grid_cell;
using grid::item_placement;

namespace {

// Gives the set totals that match its vectors, so that a case has to state just sizes and weights.
grid::track_set tracks(std::vector<int> preferred, std::vector<int> weights)
{
    // Both sums come first: the return moves the vectors away, and a sum taken after that would be
    // of whatever is left in them.
    const int preferred_total = std::accumulate(preferred.begin(), preferred.end(), 0);
    const int weight_total = std::accumulate(weights.begin(), weights.end(), 0);
    return {std::move(preferred), std::move(weights), preferred_total, weight_total};
}

// One axis in one space: sizes holds the expected share of each track, offset the expected start
// of the first one, which is negative when the tracks need more than the space.
struct share_case {
    std::string name;
    grid::track_set tracks;
    int space;
    std::vector<int> sizes;
    int offset;
};

} // namespace

TEST(layout_pass, shares_of_the_space_and_centring)
{
    // A track gets its preferred size plus its weight's part of what the space has beyond the
    // preferred total. Extra height: 300 - 140 = 160, split 1 to 3 into 40 and 120, gives 100 and
    // 200. Far too narrow: 20 - 160 = -140, split into -35 and -105, gives 65 and -45, as nothing
    // stops a size at 0.
    const std::vector<share_case> cases = {
        {"extra height by weights", tracks({60, 80}, {1, 3}), 300, {100, 200}, 0},
        {"truncation loses units", tracks({20, 30}, {1, 2}), 60, {23, 36}, 0},
        {"toward zero below zero", tracks({0, 25}, {1, 1}), 20, {-2, 22}, 0},
        {"a third and two thirds", tracks({100, 200}, {1, 2}), 400, {133, 266}, 0},
        {"less than preferred", tracks({100, 200}, {1, 2}), 250, {83, 166}, 0},
        {"no weights keep preferred sizes", tracks({100, 200}, {0, 0}), 295, {100, 200}, -2},
        {"far too narrow", tracks({100, 60}, {1, 3}), 20, {65, -45}, 0},
        {"a grid wider than the space", tracks({1201}, {0}), 1000, {1201}, -100},
        {"a weightless track keeps its size", tracks({40, 50}, {0, 2}), 100, {40, 60}, 0},
    };
    for (const share_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sum of size and share is cut, not the share alone: 25 less 2.5 is 22.5 and gives 22,
        // where cutting the share first would give 23.
        const std::vector<int> sizes = grid::share_space(c.tracks, c.space);
        EXPECT_EQ(sizes, c.sizes);
        // The offset is taken from the shared sizes, not the preferred ones: 20 and 30 grown to 23
        // and 36 leave 1 of 60, and half of that is cut to 0.
        EXPECT_EQ(grid::centre_offset(sizes, c.space), c.offset);
    }
}

TEST(layout_pass, one_centred_child)
{
    // The weights hand the whole space to the single track on each axis, so the cell is as large
    // as the space whatever the object measures.
    const cell_grid one({{.x = 1,
                          .y = 1,
                          .width = 1,
                          .height = 1,
                          .weightx = 1,
                          .weighty = 1,
                          .objwidth = 100,
                          .objheight = 50}});
    EXPECT_EQ(grid::occupied_cells(one, {305, 201}), (std::vector<grid_cell>{{0, {0, 0, 305, 201}}}));
    // (305 - 100) / 2 = 102.5 and (201 - 50) / 2 = 75.5, both cut.
    EXPECT_EQ(grid::lay_out(one, {305, 201}),
              (std::vector<item_placement>{{0, {{102, 75, 100, 50}, false, false}}}));
    // The tracks shrink below the object, which keeps its size and sticks out on all sides: -5 / 2
    // = -2.5 gives -2 on both axes.
    EXPECT_EQ(grid::lay_out(one, {95, 45}),
              (std::vector<item_placement>{{0, {{-2, -2, 100, 50}, false, false}}}));
}

// The space equals the grid's 40 by 5, so centring shifts nothing and a cell's corner is the plain
// sum of the tracks before it: column 3 starts at 10 + 0.
TEST(layout_pass, cells_follow_the_grid_not_their_neighbours)
{
    // Row 1: a, an item of span 0 that measures nothing, b. In row 2 nothing starts and nothing
    // weighs, so it is 0 high and row 3 starts where it does. Row 3: an item spanning two columns and
    // two rows, of which only one exists.
    const cell_grid grid({{.x = 1, .y = 1, .width = 1, .height = 1, .objwidth = 10, .objheight = 5},
                          {.x = 2, .y = 1, .width = 0, .height = 1, .objwidth = 0, .objheight = 5},
                          {.x = 3, .y = 1, .width = 1, .height = 1, .objwidth = 30, .objheight = 5},
                          {.x = 1, .y = 3, .width = 2, .height = 2, .objwidth = 0, .objheight = 0}});
    // Column 2 is held by an item of span 0, which measures nothing: width 0.
    EXPECT_EQ(grid::occupied_cells(grid, {40, 5}),
              (std::vector<grid_cell>{
                  {0, {0, 0, 10, 5}}, {1, {10, 0, 0, 5}}, {2, {10, 0, 30, 5}}, {3, {0, 5, 10, 0}}}));
}

TEST(layout_pass, a_span_past_the_edge_covers_the_tracks_that_exist)
{
    // Item 1 starts in the last column and spans three, item 2 in the last row and spans two.
    // Neither adds its weight, and each is placed over the tracks up to the edge.
    const cell_grid grid({{.x = 1, .y = 1, .width = 1, .height = 1, .objwidth = 100, .objheight = 20},
                          {.x = 2, .y = 1, .width = 3, .height = 1, .weightx = 5, .fill = fill::both},
                          {.x = 1,
                           .y = 2,
                           .width = 1,
                           .height = 2,
                           .weighty = 4,
                           .anchor = anchor::bottom_right,
                           .objwidth = 40,
                           .objheight = 10},
                          {.x = 2, .y = 2, .width = 1, .height = 1, .objwidth = 50, .objheight = 30}});
    // The widths 100 and 50 come from items 0 and 3, which span one column each. With item 1's
    // weight of 5 left out, the total is 0 and no column can grow.
    EXPECT_EQ(grid.columns(), (grid::track_set{{100, 50}, {0, 0}, 150, 0}));
    EXPECT_EQ(grid.rows(), (grid::track_set{{20, 30}, {0, 0}, 50, 0}));
    // Item 2 gets the cell 0,20 100x30 and ends in its far corner: 100 - 40 = 60 and 50 - 10 = 40.
    EXPECT_EQ(grid::lay_out(grid, {150, 50}),
              (std::vector<item_placement>{{0, {{0, 0, 100, 20}, false, false}},
                                           {1, {{100, 0, 50, 20}, true, true}},
                                           {2, {{60, 40, 40, 10}, false, false}},
                                           {3, {{100, 20, 50, 30}, false, false}}}));
}

TEST(layout_pass, a_child_spanning_two_columns_and_two_rows)
{
    // Item 0 reports no size, so the two single-span items make the tracks: columns of 30 and 50,
    // rows of 20 and 40.
    const cell_grid grid({{.x = 1,
                           .y = 1,
                           .width = 2,
                           .height = 2,
                           .left = 1,
                           .right = 2,
                           .top = 3,
                           .bottom = 4,
                           .fill = fill::both},
                          {.x = 2, .y = 1, .width = 1, .height = 1, .objwidth = 50, .objheight = 20},
                          {.x = 1, .y = 2, .width = 1, .height = 1, .objwidth = 30, .objheight = 40}});
    // An item holds the cell where it starts, not those it spans, so the large item does not
    // displace the other two and the rectangles overlap.
    EXPECT_EQ(grid::occupied_cells(grid, {80, 60}),
              (std::vector<grid_cell>{{0, {0, 0, 80, 60}}, {1, {30, 0, 50, 20}}, {2, {0, 20, 30, 40}}}));
    EXPECT_EQ(grid::lay_out(grid, {80, 60}).front(), (item_placement{0, {{1, 3, 77, 53}, true, true}}));
}

TEST(layout_pass, a_span_of_nothing_has_no_extent)
{
    // Centred, item 0 sits half its size before its cell's corner; filled, item 1 gets less than
    // nothing: minus its insets.
    const cell_grid grid({{.x = 1, .y = 1, .anchor = anchor::centre, .objwidth = 10, .objheight = 6},
                          {.x = 2, .y = 1, .left = 2, .right = 3, .top = 1, .bottom = 1, .fill = fill::both},
                          {.x = 1, .y = 2, .width = 1, .height = 1, .objwidth = 20},
                          {.x = 2, .y = 2, .width = 1, .height = 1, .objwidth = 30, .objheight = 10}});
    // Row 1 is 0 high although item 0 measures 6, because a span of 0 adds nothing to its track.
    // Row 2 therefore starts at 0 too, and item 2, which has no height, is centred at 5 in its 10.
    // Item 1 starts at 20 + 2 and is 0 - 2 - 3 = -5 wide.
    EXPECT_EQ(grid::lay_out(grid, {50, 10}),
              (std::vector<item_placement>{{0, {{-5, -3, 10, 6}, false, false}},
                                           {1, {{22, 1, -5, -2}, true, true}},
                                           {2, {{0, 5, 20, 0}, false, false}},
                                           {3, {{20, 0, 30, 10}, false, false}}}));
}

TEST(layout_pass, an_axis_without_weights_is_only_centred)
{
    const cell_grid grid({{.x = 1,
                           .y = 1,
                           .width = 1,
                           .height = 1,
                           .weightx = 1,
                           .fill = fill::both,
                           .objwidth = 100,
                           .objheight = 50}});
    // The column grows from 100 to 300 by its weight. The row stays 50 high and is centred, (151 -
    // 50) / 2 = 50.5 giving 50; the fill reaches the edges of the cell, not those of the space.
    EXPECT_EQ(grid::lay_out(grid, {300, 151}),
              (std::vector<item_placement>{{0, {{0, 50, 300, 50}, true, true}}}));
}
