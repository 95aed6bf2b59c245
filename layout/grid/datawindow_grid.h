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
/// size, and writes the grid into the record: the cell table, the preferred sizes, the weights and
/// the totals, which start from 0 every time. The grid is returned for the layout passes; the record
/// keeps the same figures in its own 16-bit fields.
cell_grid switch_on_grid(stru_layout_datawindow& layout, const object_size_of& object_size);

} // namespace grid
