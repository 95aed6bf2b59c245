#include "layout/grid/grid_layout.h"

#include "layout/grid/cell_walk.h"

namespace grid {

std::vector<item_placement> lay_out(const cell_grid& grid, vx::extent space, const own_size_of& own_size)
{
    std::vector<item_placement> placed;
    for (const grid_cell& cell : occupied_cells(grid, space)) {
        const stru_constraint& item = grid.items()[cell.item];
        if (const std::optional<placement> where = place(cell.area, item, own_size(cell.item)))
            placed.push_back({cell.item, *where});
    }
    return placed;
}

std::vector<item_placement> lay_out(const cell_grid& grid, vx::extent space)
{
    return lay_out(grid, space, [&grid](int item) {
        const stru_constraint& c = grid.items()[item];
        return vx::extent{c.objwidth, c.objheight};
    });
}

} // namespace grid
