/*
 * Feeds constraints to cell_grid and compares the column and row tracks it derives. The table of
 * cases covers sizes and weights; the separate tests cover which item owns a cell and how many
 * tracks there are. Constraints count columns and rows from 1, whereas item_at takes a row and
 * then a column from 0. An item that starts in a cell owns it, and sizes come only from owners
 * that span a single track.
 */
#include "layout/grid/cell_grid.h"

#include "printing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using grid::cell_grid;
using grid::track_set;

namespace {

// Both directions are given for every case, so that a constraint meant for columns is also shown
// to leave the rows alone, and the reverse.
struct grid_case {
    std::string name;
    // The order matters: an item's index here is what item_at returns, and of two items that start
    // in one cell the later wins.
    std::vector<stru_constraint> items;
    // Sizes per track, weights per track, then the sum of each. The sum of weights is that of the
    // tracks, not the weight an item asked for: 1 and 2 under a span of weight 5 become 1 and 3,
    // with sum 4. Sizes include insets, so 347 with 20 on each side makes a column of 387.
    track_set columns;
    // The same layout for heights. A span counts for weight but not for size: the form 292 high
    // over two rows leaves them at the 108 of the buttons, 216 together.
    track_set rows;
};

// Widths, heights and weights of the desk's worked figures, to the unit.
const std::vector<grid_case> grid_cases = {
    {"one object with insets",
     {{.x = 1, .y = 1, .width = 1, .height = 1, .left = 2, .right = 2, .weightx = 1, .objwidth = 150}},
     {{154}, {1}, 154, 1},
     {{0}, {0}, 0, 0}},
    {"a wider object widens no column",
     {{.x = 1, .y = 1, .width = 1, .height = 1, .weightx = 1, .objwidth = 10},
      {.x = 2, .y = 1, .width = 1, .height = 1, .weightx = 3, .objwidth = 20},
      {.x = 1, .y = 2, .width = 2, .height = 1, .weightx = 6, .objwidth = 500}},
     {{10, 20}, {1, 4}, 30, 5},
     {{0, 0}, {0, 0}, 0, 0}},
    {"a taller object heightens no row",
     {{.x = 1, .y = 1, .width = 1, .height = 1, .weighty = 1, .objheight = 10},
      {.x = 1, .y = 2, .width = 1, .height = 1, .weighty = 3, .objheight = 20},
      {.x = 2, .y = 1, .width = 1, .height = 2, .weighty = 6, .objheight = 500}},
     {{0, 0}, {0, 0}, 0, 0},
     {{10, 20}, {1, 4}, 30, 5}},
    {"covered weights above the object's stay",
     {{.x = 1, .y = 1, .width = 1, .height = 1, .weightx = 1},
      {.x = 2, .y = 1, .width = 1, .height = 1, .weightx = 1},
      {.x = 1, .y = 2, .width = 2, .height = 1, .weightx = 3}},
     {{0, 0}, {1, 1}, 0, 2},
     {{0, 0}, {0, 0}, 0, 0}},
    {"weight 3 meeting weight 7 gives 6",
     {{.x = 1, .y = 1, .width = 1, .height = 1, .weightx = 3},
      {.x = 1, .y = 2, .width = 1, .height = 1, .weightx = 7}},
     {{0}, {6}, 0, 6},
     {{0, 0}, {0, 0}, 0, 0}},
    {"weights 1 and 2 under weight 5 give 1 and 3",
     {{.x = 1, .y = 1, .width = 1, .height = 1, .weightx = 1},
      {.x = 2, .y = 1, .width = 1, .height = 1, .weightx = 2},
      {.x = 1, .y = 2, .width = 2, .height = 1, .weightx = 5}},
     {{0, 0}, {1, 3}, 0, 4},
     {{0, 0}, {0, 0}, 0, 0}},
    {"rows 1 and 2 under weight 5 give 1 and 3",
     {{.x = 1, .y = 1, .width = 1, .height = 1, .weighty = 1},
      {.x = 1, .y = 2, .width = 1, .height = 1, .weighty = 2},
      {.x = 2, .y = 1, .width = 1, .height = 2, .weighty = 5}},
     {{0, 0}, {0, 0}, 0, 0},
     {{0, 0}, {1, 3}, 0, 4}},
    {"a span over weightless columns gives its weight to the last",
     {{.x = 1, .y = 1, .width = 2, .height = 1, .weightx = 4}, {.x = 2, .y = 2, .width = 1, .height = 1}},
     {{0, 0}, {0, 4}, 0, 4},
     {{0, 0}, {0, 0}, 0, 0}},
    {"a weightless span over weightless columns",
     {{.x = 1, .y = 1, .width = 2, .height = 1}, {.x = 2, .y = 2, .width = 1, .height = 1}},
     {{0, 0}, {0, 0}, 0, 0},
     {{0, 0}, {0, 0}, 0, 0}},
    {"a row where nothing starts takes weight from a span over it",
     {{.x = 1, .y = 1, .width = 1, .height = 2, .weighty = 5, .objheight = 40},
      {.x = 2, .y = 3, .width = 1, .height = 1}},
     {{0, 0}, {0, 0}, 0, 0},
     {{0, 0, 0}, {0, 5, 0}, 0, 5}},
    {"the widest of a column's objects sets its width, insets included",
     {{.x = 1, .y = 1, .width = 1, .height = 1, .left = 10, .right = 10, .objwidth = 100},
      {.x = 1, .y = 2, .width = 1, .height = 1, .objwidth = 150}},
     {{150}, {0}, 150, 0},
     {{0, 0}, {0, 0}, 0, 0}},
    {"the same in the other order",
     {{.x = 1, .y = 1, .width = 1, .height = 1, .objwidth = 150},
      {.x = 1, .y = 2, .width = 1, .height = 1, .left = 10, .right = 10, .objwidth = 100}},
     {{150}, {0}, 150, 0},
     {{0, 0}, {0, 0}, 0, 0}},
    {"a column under a span keeps its width 0",
     {{.x = 1, .y = 1, .width = 2, .height = 1, .objwidth = 400},
      {.x = 2, .y = 2, .width = 1, .height = 1, .objwidth = 100}},
     {{0, 100}, {0, 0}, 100, 0},
     {{0, 0}, {0, 0}, 0, 0}},
    {"spans of 0, less and more than the grid add nothing",
     {{.x = 1, .y = 1, .width = 0, .height = 1, .weightx = 2, .objwidth = 10},
      {.x = 2, .y = 1, .width = -1, .height = 1, .weightx = 2, .objwidth = 10},
      {.x = 3, .y = 1, .width = 4, .height = 1, .weightx = 2, .objwidth = 10}},
     {{0, 0, 0}, {0, 0, 0}, 0, 0},
     {{0}, {0}, 0, 0}},
    {"a span past the grid's last column adds no weight",
     {{.x = 1, .y = 1, .width = 1, .height = 1, .weightx = 1, .objwidth = 10},
      {.x = 2, .y = 1, .width = 1, .height = 1, .weightx = 2, .objwidth = 20},
      {.x = 2, .y = 2, .width = 2, .height = 1, .weightx = 9, .objwidth = 300}},
     {{10, 20}, {1, 2}, 30, 3},
     {{0, 0}, {0, 0}, 0, 0}},
    {"a span past the grid's last row adds no weight",
     {{.x = 1, .y = 1, .width = 1, .height = 1, .weighty = 1, .objheight = 10},
      {.x = 1, .y = 2, .width = 1, .height = 2, .weighty = 9, .objheight = 300}},
     {{0}, {0}, 0, 0},
     {{10, 0}, {1, 0}, 10, 1}},
    // The daily settlement's condition panel: two buttons right of a form that spans both rows.
    {"exit and settle buttons beside the conditions",
     {{.x = 2,
       .y = 2,
       .width = 1,
       .height = 1,
       .left = 20,
       .right = 20,
       .weighty = 1,
       .objwidth = 347,
       .objheight = 108},
      {.x = 2,
       .y = 1,
       .width = 1,
       .height = 1,
       .left = 20,
       .right = 20,
       .weighty = 1,
       .objwidth = 347,
       .objheight = 108},
      {.x = 1,
       .y = 1,
       .width = 1,
       .height = 2,
       .weightx = 1,
       .weighty = 1,
       .fill = 3,
       .objwidth = 2121,
       .objheight = 292}},
     {{2121, 387}, {1, 0}, 2508, 1},
     {{108, 108}, {1, 1}, 216, 2}},
};

} // namespace

TEST(cell_grid, sizes_and_weights_of_the_tracks)
{
    for (const grid_case& c : grid_cases) {
        // Puts the name of the case into the message of a failure, since all the cases share the
        // same two expectations.
        SCOPED_TRACE(c.name);
        // The grid is built from the items alone, so its extent is the largest starting column and
        // row. An object at column 1 that spans two columns makes one column, unless another item
        // starts in the second.
        const cell_grid grid(c.items);
        EXPECT_EQ(grid.columns(), c.columns);
        EXPECT_EQ(grid.rows(), c.rows);
    }
}

TEST(cell_grid, cell_table)
{
    // Takes the last case of the table, so the condition panel has to stay at its end; a case
    // added after it would change what is looked up here.
    const cell_grid conditions(grid_cases.back().items);
    // The form is item 2 of its list but starts at column 1, row 1, hence cell (0, 0).
    EXPECT_EQ(conditions.item_at(0, 0), 2);
    // Row 0, column 1 is the button with x 2 and y 1, item 1; with the arguments swapped the
    // answer would be no_item.
    EXPECT_EQ(conditions.item_at(0, 1), 1);
    // The form spans into this cell but does not start there, and only a start makes an owner.
    EXPECT_EQ(conditions.item_at(1, 0), cell_grid::no_item);
    EXPECT_EQ(conditions.item_at(1, 1), 0);

    // The later of two that start in one cell owns it; the earlier is neither measured nor weighed.
    const cell_grid twice({{.x = 1, .y = 1, .width = 1, .height = 1, .weightx = 5, .objwidth = 300},
                           {.x = 1, .y = 1, .width = 1, .height = 1, .weightx = 1, .objwidth = 100}});
    EXPECT_EQ(twice.item_at(0, 0), 1);
    // Neither the width 300 nor the weight 5 of the first item leaves a trace. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(twice.columns(), (track_set{{100}, {1}, 100, 1}));
}

TEST(cell_grid, extent_counts_start_cells_only)
{
    // x 0 and y 3: three rows, but the item owns no cell.
    const cell_grid outside({{.x = 0, .y = 3, .width = 1, .height = 1, .weighty = 1, .objheight = 50}});
    EXPECT_EQ(outside.rows().count(), 3);
    // The largest x is 0, so there are no columns, although the item is one column wide.
    EXPECT_EQ(outside.columns().count(), 0);
    // The height of 50 and the weight of 1 are lost as well, because an item without a cell is
    // neither measured nor weighed.
    EXPECT_EQ(outside.rows(), (track_set{{0, 0, 0}, {0, 0, 0}, 0, 0}));

    // Rows all 0: no cell, and the columns are there with nothing in them.
    const cell_grid no_rows({{.x = 1, .width = 1, .height = 1, .weightx = 1, .objwidth = 10},
                             {.x = 2, .width = 1, .height = 1, .weightx = 1, .objwidth = 10}});
    // y is not given and so is 0, while x still reaches 2: each direction counts its own tracks,
    // whatever the other one yields.
    EXPECT_EQ(no_rows.rows().count(), 0);
    EXPECT_EQ(no_rows.columns(), (track_set{{0, 0}, {0, 0}, 0, 0}));

    // Without items both directions equal a default track_set, so no special case is needed to
    // compare them.
    const cell_grid empty;
    EXPECT_EQ(empty.rows(), track_set{});
    EXPECT_EQ(empty.columns(), track_set{});

    // A data window keeps the extent that its constraints once had.
    const cell_grid kept({{.x = 1, .y = 1, .width = 1, .height = 1}}, 2, 3);
    // The extent passed in is rows and then columns, 2 and 3, and it holds although the only item
    // reaches just row 1 and column 1.
    EXPECT_EQ(kept.rows().count(), 2);
    EXPECT_EQ(kept.columns().count(), 3);
}
