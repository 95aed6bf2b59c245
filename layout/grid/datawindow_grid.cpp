#include "layout/grid/datawindow_grid.h"

#include <vector>

namespace grid {

namespace {

std::vector<std::int16_t> narrowed(const std::vector<int>& values)
{
    return {values.begin(), values.end()};
}

void store(const track_set& tracks, std::vector<std::int16_t>& sizes, std::vector<std::int16_t>& weights,
           std::int16_t& size_total, std::int16_t& weight_total)
{
    sizes = narrowed(tracks.preferred);
    weights = narrowed(tracks.weights);
    size_total = static_cast<std::int16_t>(tracks.preferred_total);
    weight_total = static_cast<std::int16_t>(tracks.weight_total);
}

} // namespace

cell_grid switch_on_grid(stru_layout_datawindow& layout, const object_size_of& object_size)
{
    std::vector<stru_constraint> items;
    items.reserve(layout.constraintarray.size());
    for (const stru_constraint_datawindow& c : layout.constraintarray) {
        const vx::extent size = object_size(c.name);
        items.push_back({c.x, c.y, c.width, c.height, c.left, c.right, c.top, c.bottom, c.weightx, c.weighty,
                         c.anchor, c.fill, static_cast<std::int16_t>(size.width),
                         static_cast<std::int16_t>(size.height)});
    }
    cell_grid grid(std::move(items), layout.maxrow, layout.maxcolumn);

    store(grid.columns(), layout.columnwidth, layout.weightx, layout.maxwidth, layout.weightxcount);
    store(grid.rows(), layout.rowheight, layout.weighty, layout.maxheight, layout.weightycount);
    layout.objname.assign(static_cast<std::size_t>(grid.rows().count()) * grid.columns().count(), {});
    for (int row = 0; row < grid.rows().count(); ++row) {
        for (int column = 0; column < grid.columns().count(); ++column) {
            const int index = grid.item_at(row, column);
            if (index != cell_grid::no_item)
                layout.objname[row * grid.columns().count() + column] = {
                    layout.constraintarray[index].name, static_cast<std::int16_t>(index + 1)};
        }
    }
    return grid;
}

} // namespace grid
