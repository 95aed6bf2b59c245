#include "layout/grid/datawindow_grid.h"

#include "layout/grid/truncation.h"

#include <algorithm>
#include <numeric>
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

/// One axis of a record's grid, widened: `count` tracks, those past the arrays' ends empty, and
/// their totals added up in int.
track_set recorded_tracks(int count, const std::vector<std::int16_t>& sizes,
                          const std::vector<std::int16_t>& weights)
{
    const auto widened = [count](const std::vector<std::int16_t>& values) {
        std::vector<int> wide(static_cast<std::size_t>(std::max(count, 0)), 0);
        std::copy_n(values.begin(), std::min(values.size(), wide.size()), wide.begin());
        return wide;
    };
    const auto total = [](const std::vector<int>& values) {
        return saturate(std::accumulate(values.begin(), values.end(), 0LL));
    };
    track_set tracks{widened(sizes), widened(weights)};
    tracks.preferred_total = total(tracks.preferred);
    tracks.weight_total = total(tracks.weights);
    return tracks;
}

} // namespace

void switch_on_grid(stru_layout_datawindow& layout, const object_size_of& object_size)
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
}

cell_grid recorded_grid(const stru_layout_datawindow& layout)
{
    std::vector<stru_constraint> items;
    items.reserve(layout.constraintarray.size());
    for (const stru_constraint_datawindow& c : layout.constraintarray)
        items.push_back({c.x, c.y, c.width, c.height, c.left, c.right, c.top, c.bottom, c.weightx, c.weighty,
                         c.anchor, c.fill});
    std::vector<int> cells;
    cells.reserve(layout.objname.size());
    for (const stru_objectname& cell : layout.objname)
        cells.push_back(cell.index - 1);
    return cell_grid::recorded(
        std::move(items), recorded_tracks(layout.maxcolumn, layout.columnwidth, layout.weightx),
        recorded_tracks(layout.maxrow, layout.rowheight, layout.weighty), std::move(cells));
}

} // namespace grid
