#pragma once

#include "layout/grid/track_set.h"
#include "records/stru_constraint.h"

#include <vector>

namespace grid {

/// The grid on which a layout panel places its children and a data window its band objects: which
/// item starts in which cell, and the preferred size and weight of every column and row. It is built
/// once from the items' constraints and then only read; a layout pass needs nothing else.
///
/// An item's preferred size is `objwidth` × `objheight`: for a panel what the child's constraint
/// says, for a data window the object's size measured when its layout is switched on. The grid has
/// as many columns and rows as the largest start column and row (spans do not widen it); an item
/// with x or y of 0 or less starts in no cell. Of several items that start in one cell the last one
/// owns it, and the others are neither measured, weighted nor placed.
///
/// Column weights: for each span s from 1 up, over the cells row by row, an item spanning exactly s
/// columns that all exist adds its weight to them: the whole weight to the last one if they weigh 0,
/// or else, if it weighs more than they do, it raises each of them in proportion, truncated toward
/// zero. An item of another span is passed over. Rows likewise, over the cells column by column. So
/// an item whose span runs past the grid's edge, or is 0 or less, adds no weight and no size.
class cell_grid {
public:
    static constexpr int no_item = -1;

    cell_grid() = default;
    /// `min_rows` and `min_columns`: an extent that the grid keeps even if the items ask for less.
    explicit cell_grid(std::vector<stru_constraint> items, int min_rows = 0, int min_columns = 0);
    /// A grid whose figures were worked out before and kept elsewhere, as a data window's layout
    /// record keeps them: `cells`, row by row, names an index in `items` or no_item. Cells that the
    /// table does not reach, or that name no item, are empty.
    static cell_grid recorded(std::vector<stru_constraint> items, track_set columns, track_set rows,
                              std::vector<int> cells);

    const std::vector<stru_constraint>& items() const { return items_; }
    const track_set& columns() const { return columns_; }
    const track_set& rows() const { return rows_; }

    /// The index in items() of the item that starts in the cell, row and column from 0, or no_item.
    int item_at(int row, int column) const { return cells_[row * columns_.count() + column]; }

private:
    std::vector<stru_constraint> items_;
    track_set columns_;
    track_set rows_;
    std::vector<int> cells_; ///< row by row
};

} // namespace grid
