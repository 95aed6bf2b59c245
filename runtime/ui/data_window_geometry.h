#pragma once

#include "runtime/data/definition.h"

#include <QPointF>

#include <optional>
#include <vector>

namespace vx {

class band_painter;

/// A row of the detail band where it stands in the viewport.
struct placed_row {
    int row = 0;
    double top = 0;
    double height = 0;
};

/// What lies under a point of the viewport: a band, the row of a detail band (0 elsewhere and below
/// the last row) and the topmost object there, if any.
struct band_hit {
    enum band band = band::detail;
    int row = 0;
    const object_definition* object = nullptr;
};

/// Where the bands of a list or a form lie in a viewport of a given height, in dots from its top, with
/// `first_row` at the top of the detail area. The header stands at the top and the footer at the
/// bottom; the detail rows fill the room between them and the summary follows the last row. Only the
/// rows in view are measured, so a list of any length costs what its viewport shows.
///
/// It measures with the painter while it is made and keeps no reference to it. Rows count from 1; a
/// list without rows has `first_row` 1 and shows its summary at once.
class data_window_geometry {
public:
    data_window_geometry(band_painter& painter, int row_count, double viewport_height, int first_row);

    double header_height() const { return header_; }
    /// Where the footer begins, which is where the detail area ends.
    double footer_top() const { return footer_top_; }
    double footer_height() const { return footer_; }
    /// The rows at least partly in view, from the top.
    const std::vector<placed_row>& rows() const { return rows_; }
    /// Where the summary starts, where it has a height and is in view.
    std::optional<double> summary_top() const { return summary_top_; }
    /// The row where it is in view, or null.
    const placed_row* find(int row) const;
    /// The last row wholly in view; 0 where none is.
    int last_whole_row() const;

    /// What lies at `point`, whose x is counted from the left edge of the bands.
    band_hit at(const data_object& definition, QPointF point) const;

    /// The greatest first row: with it the last row, and the summary where it fits, stand in view.
    static int last_first_row(band_painter& painter, int row_count, double viewport_height);
    /// The first row nearest to `first_row` with which `row` stands wholly in view, or else at the top.
    static int first_row_showing(band_painter& painter, int row_count, double viewport_height, int first_row,
                                 int row);

private:
    double header_ = 0;
    double footer_ = 0;
    double footer_top_ = 0;
    double summary_ = 0;
    std::vector<placed_row> rows_;
    std::optional<double> summary_top_;
};

} // namespace vx
