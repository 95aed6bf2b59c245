/*
 * Paints the rows in view, the bands around them and the grid, all from one geometry built for the
 * current first_row. Detail rows and the summary come first, clipped to the space between header
 * and footer; those two follow without the clip, and the grid lines go on top. The sideways scroll
 * enters as one offset that all of them share.
 */
#include "runtime/ui/datawindow.h"

#include "runtime/paint/desk_colours.h"
#include "runtime/ui/data_window_choice_cells.h"
#include "runtime/ui/data_window_geometry.h"
#include "runtime/ui/data_window_state.h"
#include "runtime/ui/data_window_view.h"

#include <QPainter>
#include <QScrollBar>

namespace vx {

namespace {

const QColor grid_line(192, 192, 192);

/// The lines of a grid: under the header and each row, and right of each cell of the detail band.
void paint_grid(QPainter& painter, const data_object& definition, const data_window_geometry& shown,
                double left, double width)
{
    // A pen of width 0 is cosmetic: one pixel wide whatever the painter's scale.
    painter.setPen(QPen(grid_line, 0));
    // Column lines stop under the last placed row, or at the header's edge when there are no rows.
    const double bottom =
        shown.rows().empty() ? shown.header_height() : shown.rows().back().top + shown.rows().back().height;
    if (shown.header_height() > 0)
        painter.drawLine(
            QLineF(left, shown.header_height() - 0.5, left + width, shown.header_height() - 0.5));
    for (const placed_row& placed : shown.rows()) {
        // Half a pixel up puts the line on the row's own last pixel: a top of 20 and a height of
        // 18 give 37.5, the middle of pixel 37.
        const double y = placed.top + placed.height - 0.5;
        painter.drawLine(QLineF(left, y, left + width, y));
    }
    for (const object_definition& object : definition.objects) {
        if (object.band != band::detail ||
            (object.kind != object_kind::column && object.kind != object_kind::compute))
            continue;
        const double x = left + dots_x(definition.measure, object.x + object.width) + 0.5;
        painter.drawLine(QLineF(x, 0, x, bottom));
    }
}

} // namespace

void datawindow::paint(QPainter& painter, QRect area)
{
    state& s = *state_;
    const QRect whole = view_->viewport()->rect();
    if (!s.store.has_definition()) {
        painter.fillRect(whole, QColor(Qt::white));
        return;
    }
    const data_object& definition = s.store.definition();
    painter.fillRect(area, to_qcolor(definition.background).value_or(QColor(Qt::white)));
    band_painter& bands = s.painting();
    const int count = row_count();
    const data_window_geometry shown(bands, count, whole.height(), s.first_row);
    // Negative, since scrolling right moves the content left: with the bar at 40, content at x 40
    // lands on the viewport's edge.
    const double left = -view_->horizontalScrollBar()->value();
    const double width = std::max<double>(bands.width(), whole.width());
    // Header and footer are painted with the first row in view, or with 0 when there are no rows.
    const int sample = count > 0 ? s.first_row : 0;
    const bool choices = has_choice_cells(definition);

    painter.save();
    // Keeps a row that is partly in view from running into the footer. The matching restore must
    // come before header and footer are painted, or the clip would cut them away.
    painter.setClipRect(
        QRectF(0, shown.header_height(), whole.width(), shown.footer_top() - shown.header_height()));
    for (const placed_row& placed : shown.rows()) {
        const QRectF band_box(left, placed.top, width, placed.height);
        if (!band_box.intersects(area))
            continue;
        bands.paint(painter, band::detail, {placed.row}, {left, placed.top}, s.store.is_selected(placed.row));
        if (choices)
            paint_choice_cells(painter, s.store, placed.row, {left, placed.top}, *view_);
    }
    if (const auto top = shown.summary_top())
        bands.paint(painter, band::summary, {count}, {left, *top});
    painter.restore();
    bands.paint(painter, band::header, {sample}, {left, 0});
    if (shown.footer_height() > 0)
        bands.paint(painter, band::footer, {sample}, {left, shown.footer_top()});
    if (definition.presentation == presentation::grid)
        paint_grid(painter, definition, shown, left, bands.width());
}

} // namespace vx
