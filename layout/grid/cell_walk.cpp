/*
 * Turns a grid and a container size into one rectangle for each occupied cell. Both axes are
 * shared out first, and the walk then carries a running `x` and `top` through the resulting track
 * sizes. The rectangles are cells, without insets or anchor applied.
 */
#include "layout/grid/cell_walk.h"

#include "layout/grid/truncation.h"

#include <algorithm>
#include <numeric>

namespace grid {

namespace {

/// The extent of the tracks from `first` over `span`, cut at the grid's edge.
int extent_of(const std::vector<int>& sizes, int first, int span)
{
    // Sizes 10, 20, 30 from track 1 over a span of 5 stop at min(6, 3) = 3 and give 50.
    const int last = std::min<int>(first + std::max(span, 0), static_cast<int>(sizes.size()));
    return last <= first ? 0 : saturate(std::accumulate(sizes.begin() + first, sizes.begin() + last, 0LL));
}

} // namespace

std::vector<grid_cell> occupied_cells(const cell_grid& grid, vx::extent space)
{
    const std::vector<int> widths = share_space(grid.columns(), space.width);
    const std::vector<int> heights = share_space(grid.rows(), space.height);
    const int left = centre_offset(widths, space.width);
    std::vector<grid_cell> cells;
    int top = centre_offset(heights, space.height);
    for (int row = 0; row < grid.rows().count(); ++row) {
        int x = left;
        for (int column = 0; column < grid.columns().count(); ++column) {
            const int index = grid.item_at(row, column);
            if (index != cell_grid::no_item) {
                const stru_constraint& item = grid.items()[index];
                cells.push_back(
                    {index,
                     {x, top, extent_of(widths, column, item.width), extent_of(heights, row, item.height)}});
            }
            // Empty cells advance the position too, so that later items stay in their own column.
            x = saturate(static_cast<long long>(x) + widths[column]);
        }
        top = saturate(static_cast<long long>(top) + heights[row]);
    }
    return cells;
}

} // namespace grid
