/*
 * Builds the figures that a layout pass reads from a grid. The constructor first fixes the extent,
 * then enters the items in the cell table, and only then measures and weighs the tracks, since
 * both steps find their items through that table; the totals come last. Columns and rows go
 * through the same functions, told apart by the `across` or `down` view of a constraint.
 * `recorded` skips all this and takes over finished figures, checking only the cell table.
 */
#include "layout/grid/cell_grid.h"

#include "layout/grid/truncation.h"

#include <algorithm>
#include <numeric>

namespace grid {

namespace {

/// An item's constraint seen along one axis, so that columns and rows are worked out by one code.
struct along {
    int start;
    int span;
    int inset_before;
    int inset_after;
    int weight;
    int size;
};

using axis = along (*)(const stru_constraint&);

along across(const stru_constraint& c)
{
    return {c.x, c.width, c.left, c.right, c.weightx, c.objwidth};
}

along down(const stru_constraint& c)
{
    return {c.y, c.height, c.top, c.bottom, c.weighty, c.objheight};
}

/// A track is as large as the largest single-span item that starts in it, insets included.
void measure(track_set& tracks, const std::vector<stru_constraint>& items, const std::vector<int>& cells,
             axis view)
{
    for (int owner : cells) {
        if (owner == cell_grid::no_item)
            continue;
        // Whatever the constructor enters in the table starts at 1 or later on both axes, so
        // `start - 1` is a valid track index.
        const along item = view(items[owner]);
        int& size = tracks.preferred[item.start - 1];
        const int wanted = item.size + item.inset_before + item.inset_after;
        if (item.span == 1 && wanted > size)
            size = wanted;
    }
}

/// `owner(track, other)` names the item that starts in a cell; the cells are visited with the other
/// axis outermost, so that columns are weighed row by row and rows column by column.
template <class Owner>
void weigh(track_set& tracks, int others, Owner owner, const std::vector<stru_constraint>& items, axis view)
{
    std::vector<int>& weights = tracks.weights;
    const int count = tracks.count();
    // Narrow spans go first, so that a wider item only tops up what the items within its tracks
    // have already claimed.
    for (int span = 1; span <= count; ++span) {
        for (int other = 0; other < others; ++other) {
            for (int first = 0; first < count; ++first) {
                const int index = owner(first, other);
                if (index == cell_grid::no_item)
                    continue;
                const along item = view(items[index]);
                if (item.span != span || first + span > count)
                    continue;
                const auto begin = weights.begin() + first;
                const long long held = std::accumulate(begin, begin + span, 0LL);
                // With nothing to scale in proportion, the last track takes it all: weights 0 and
                // 0 under an item of weight 5 and span 2 become 0 and 5.
                if (held == 0) {
                    weights[first + span - 1] = item.weight;
                } else if (item.weight > held) {
                    // Weights 1 and 3 under an item of weight 6 give the factor 1 + 2/4 = 1.5 and
                    // become 1 and 4. Each is truncated by itself, so their sum of 5 stays below
                    // the 6 asked for.
                    const double factor =
                        1.0 + static_cast<double>(item.weight - held) / static_cast<double>(held);
                    std::for_each(begin, begin + span, [&](int& weight) {
                        weight = truncate(factor * static_cast<double>(weight));
                    });
                }
            }
        }
    }
}

void add_up(track_set& tracks)
{
    // The sum runs in 64 bits, so that many large tracks cannot overflow it before it is narrowed.
    tracks.preferred_total = saturate(std::accumulate(tracks.preferred.begin(), tracks.preferred.end(), 0LL));
    tracks.weight_total = saturate(std::accumulate(tracks.weights.begin(), tracks.weights.end(), 0LL));
}

} // namespace

cell_grid::cell_grid(std::vector<stru_constraint> items, int min_rows, int min_columns)
    : items_(std::move(items))
{
    int row_count = std::max(min_rows, 0);
    int column_count = std::max(min_columns, 0);
    for (const stru_constraint& item : items_) {
        row_count = std::max<int>(row_count, item.y);
        column_count = std::max<int>(column_count, item.x);
    }
    columns_.preferred.assign(column_count, 0);
    columns_.weights.assign(column_count, 0);
    rows_.preferred.assign(row_count, 0);
    rows_.weights.assign(row_count, 0);

    cells_.assign(static_cast<std::size_t>(row_count) * column_count, no_item);
    for (int index = 0; index < static_cast<int>(items_.size()); ++index) {
        const stru_constraint& item = items_[index];
        // With 4 columns, an item at row 2, column 3 goes to index 1 * 4 + 3 - 1 = 6. A later item
        // simply overwrites an earlier one here.
        if (item.x >= 1 && item.y >= 1)
            cells_[(item.y - 1) * column_count + item.x - 1] = index;
    }

    measure(columns_, items_, cells_, across);
    measure(rows_, items_, cells_, down);
    weigh(
        columns_, row_count, [this](int column, int row) { return item_at(row, column); }, items_, across);
    weigh(
        rows_, column_count, [this](int row, int column) { return item_at(row, column); }, items_, down);
    add_up(columns_);
    add_up(rows_);
}

cell_grid cell_grid::recorded(std::vector<stru_constraint> items, track_set columns, track_set rows,
                              std::vector<int> cells)
{
    cell_grid grid;
    // `item_at` does no bounds check, so the table must have exactly one entry per cell: a short
    // one is padded with empty cells and a long one is cut.
    cells.resize(static_cast<std::size_t>(rows.count()) * columns.count(), no_item);
    for (int& index : cells) {
        if (index < 0 || index >= static_cast<int>(items.size()))
            index = no_item;
    }
    // The moves come after the checks, which still need the number of items and the track counts.
    grid.items_ = std::move(items);
    grid.columns_ = std::move(columns);
    grid.rows_ = std::move(rows);
    grid.cells_ = std::move(cells);
    return grid;
}

} // namespace grid
