#pragma once

#include "layout/grid/cell_grid.h"
#include "records/stru_layout_datawindow.h"
#include "runtime/core/geometry.h"

#include <QString>

#include <functional>

namespace grid {

/// A band object's size as the data window reports it now, by the name that its constraint gives.
using object_size_of = std::function<vx::extent(const QString& name)>;

/// Switches a data-window panel's layout on: builds its grid from the constraints read into
/// `layout`, over the record's extent, with each object's size as it stands now as its preferred
/// size, and writes the grid into the record, in its 16-bit fields: the cell table, the preferred
/// sizes, the weights and the totals, which start from 0 every time.
void switch_on_grid(stru_layout_datawindow& layout, const object_size_of& object_size);

/// The grid that a layout pass works on, as the panel's record holds it now: its extent, cell table,
/// constraints, preferred sizes and weights, so that a change to the record takes effect at the next
/// pass. The figures are widened to int and the totals added up from the tracks in int, so that a
/// grid wider than 16 bits reach lays out whole where the record's totals wrap. A track or cell that
/// the record's arrays do not reach is empty.
cell_grid recorded_grid(const stru_layout_datawindow& layout);

} // namespace grid
