#pragma once

#include "layout/grid/cell_grid.h"
#include "layout/grid/grid_layout.h"
#include "runtime/core/geometry.h"

#include <QStringView>

#include <optional>
#include <vector>

namespace grid {

/// The band whose objects a data-window panel lays out, by its band letter: upper-cased, not
/// trimmed. Any other letter is `other`.
enum class band { header, detail, summary, footer, other };

band band_of(QStringView panelname);

/// The heights of a data window's fixed bands, in its units.
struct band_heights {
    int header = 0;
    int summary = 0;
    int footer = 0;
};

/// A layout pass of a data-window panel.
struct band_layout {
    /// For the detail band: the height that the band is to be given.
    std::optional<int> detail_height;
    std::vector<item_placement> items;

    bool operator==(const band_layout&) const = default;
};

/// Lays a data-window panel out in a control of the given size. The grid is centred across the
/// control's width and, down, in its band: the header, summary and footer bands in their own
/// heights, the detail band in what they leave of the control (possibly less than nothing), any other
/// letter in the control's height. `own_size` is each object's size as the data window reports it now.
band_layout lay_out_band(const cell_grid& grid, QStringView panelname, vx::extent control, band_heights bands,
                         const own_size_of& own_size);

} // namespace grid
