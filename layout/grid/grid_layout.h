#pragma once

#include "layout/grid/cell_grid.h"
#include "layout/grid/placement.h"
#include "runtime/core/geometry.h"

#include <functional>
#include <vector>

namespace grid {

struct item_placement {
    int item; ///< index in the grid's items
    placement where;

    bool operator==(const item_placement&) const = default;
};

/// The size by which an item is aligned on an axis that it does not fill, by its index.
using own_size_of = std::function<vx::extent(int item)>;

/// One layout pass: where every item that starts in a cell goes, for a container of the given size,
/// in the order in which the cells are walked (row by row, left to right). Items with an anchor or
/// fill that names nothing are left out, as are those that start in no cell.
std::vector<item_placement> lay_out(const cell_grid& grid, vx::extent space, const own_size_of& own_size);

/// The same, aligning each item by its preferred size, as a panel does.
std::vector<item_placement> lay_out(const cell_grid& grid, vx::extent space);

} // namespace grid
