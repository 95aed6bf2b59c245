#pragma once

#include "layout/grid/cell_grid.h"
#include "runtime/core/geometry.h"

#include <vector>

namespace grid {

/// The cell of one item for one size of its container.
struct grid_cell {
    int item; ///< index in the grid's items
    vx::rect area;

    bool operator==(const grid_cell&) const = default;
};

/// The cells of every item that starts in a cell, row by row and left to right, for a container of
/// the given size: the tracks get their shares of the space, the grid is centred in it, and each
/// item's cell covers the tracks that it spans. A span of 0 or less gives no extent on that axis; a
/// span that runs past the grid's edge covers the tracks up to the edge.
std::vector<grid_cell> occupied_cells(const cell_grid& grid, vx::extent space);

} // namespace grid
