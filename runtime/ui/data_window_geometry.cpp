/*
 * Works out which rows a viewport shows and finds the row, band and object at a point. The
 * constructor measures the bands once and stores their places, from which `find`, `last_whole_row`
 * and `at` answer without the painter. The static functions serve scrolling: they measure rows
 * afresh to choose a first row, which a caller can then build a new geometry with. Changes to row
 * heights, row count or viewport call for a new object.
 */
#include "runtime/ui/data_window_geometry.h"

#include "runtime/paint/band_painter.h"
#include "runtime/paint/paint_target.h"

#include <QRectF>

#include <algorithm>

namespace vx {

namespace {

/// The room between header and footer.
double detail_room(band_painter& painter, int row_count, double viewport_height)
{
    const int sample = std::min(row_count, 1);
    return viewport_height - painter.height(band::header, sample) - painter.height(band::footer, sample);
}

/// The earliest first row with which the rows from it down to `last` still take no more than `room`,
/// where `used` is what `last` and anything below it already take; `last` itself where nothing above
/// it fits.
int first_row_fitting(band_painter& painter, int last, double used, double room)
{
    // With rows 20 high, `used` 20 for row 10 and a room of 90, rows 9, 8 and 7 bring the sum to
    // 80; row 6 would make it 100, so the result is 7.
    int first = last;
    while (first > 1) {
        const double above = painter.height(band::detail, first - 1);
        if (used + above > room)
            break;
        used += above;
        --first;
    }
    return first;
}

/// The box of an object in dots from its band's top-left corner.
QRectF box_of(const object_definition& object, enum measure measure)
{
    return {dots_x(measure, object.x), dots_y(measure, object.y), dots_x(measure, object.width),
            dots_y(measure, object.height)};
}

} // namespace

data_window_geometry::data_window_geometry(band_painter& painter, int row_count, double viewport_height,
                                           int first_row)
{
    // The upper bound is at least 1, so the clamp stays valid for a list without rows.
    const int first = std::clamp(first_row, 1, std::max(row_count, 1));
    const int sample = row_count > 0 ? first : 0;
    header_ = painter.height(band::header, sample);
    footer_ = painter.height(band::footer, sample);
    // In a viewport too low for both bands the footer is pushed down to the header's end, and no
    // row is placed.
    footer_top_ = std::max(header_, viewport_height - footer_);
    double top = header_;
    int row = first;
    // With a header of 20, the footer at 90 and rows 30 high, rows start at 20, 50 and 80; the
    // last one is only partly in view.
    for (; row <= row_count && top < footer_top_; ++row) {
        const double height = painter.height(band::detail, row);
        rows_.push_back({row, top, height});
        top += height;
    }
    summary_ = painter.height(band::summary, row_count);
    // `row` passes `row_count` only when all rows down to the last were placed, so a summary below
    // the view stays unset.
    if (row > row_count && top < footer_top_ && summary_ > 0)
        summary_top_ = top;
}

const placed_row* data_window_geometry::find(int row) const
{
    if (rows_.empty() || row < rows_.front().row || row > rows_.back().row)
        return nullptr;
    // The placed rows are consecutive, so the distance from the first one is the index.
    return &rows_[static_cast<std::size_t>(row - rows_.front().row)];
}

int data_window_geometry::last_whole_row() const
{
    for (auto placed = rows_.rbegin(); placed != rows_.rend(); ++placed) {
        // Half a dot of tolerance keeps a row that overshoots by a rounding error from counting as
        // cut off.
        if (placed->top + placed->height <= footer_top_ + 0.5)
            return placed->row;
    }
    return 0;
}

band_hit data_window_geometry::at(const data_object& definition, QPointF point) const
{
    band_hit hit;
    double band_top = 0;
    if (point.y() < header_) {
        hit.band = band::header;
    } else if (point.y() >= footer_top_ && footer_ > 0) {
        hit.band = band::footer;
        band_top = footer_top_;
    } else {
        const auto on = std::find_if(rows_.begin(), rows_.end(), [&](const placed_row& placed) {
            return point.y() >= placed.top && point.y() < placed.top + placed.height;
        });
        if (on != rows_.end()) {
            hit.row = on->row;
            band_top = on->top;
        } else if (summary_top_ && point.y() >= *summary_top_ && point.y() < *summary_top_ + summary_) {
            hit.band = band::summary;
            band_top = *summary_top_;
        } else {
            // Below the last row and outside the summary, the hit keeps its defaults: the detail
            // band, row 0 and no object.
            return hit;
        }
    }
    const QPointF within(point.x(), point.y() - band_top);
    // Goes backwards because later objects lie on top of earlier ones; lines and invisible objects
    // let the point through to what is beneath.
    for (auto object = definition.objects.rbegin(); object != definition.objects.rend(); ++object) {
        if (object->band != hit.band || !object->visible || object->kind == object_kind::line)
            continue;
        if (box_of(*object, definition.measure).contains(within)) {
            // Points into `definition`, so the hit is valid only while that object list stays
            // unchanged.
            hit.object = &*object;
            break;
        }
    }
    return hit;
}

int data_window_geometry::last_first_row(band_painter& painter, int row_count, double viewport_height)
{
    if (row_count <= 0)
        return 1;
    const double room = detail_room(painter, row_count, viewport_height);
    // The summary takes its share before any row above the last one is considered, so it can push
    // the first row further down.
    const double used = painter.height(band::summary, row_count) + painter.height(band::detail, row_count);
    return first_row_fitting(painter, row_count, used, room);
}

int data_window_geometry::first_row_showing(band_painter& painter, int row_count, double viewport_height,
                                            int first_row, int row)
{
    // A row that does not exist causes no scrolling; only the first row is brought into range.
    if (row < 1 || row > row_count)
        return std::clamp(first_row, 1, std::max(row_count, 1));
    if (row <= first_row)
        return row;
    const double room = detail_room(painter, row_count, viewport_height);
    double used = 0;
    for (int shown = first_row; shown <= row; ++shown) {
        used += painter.height(band::detail, shown);
        if (used > room)
            break;
    }
    // The loop leaves `used` above `room` only if the row does not fit. With rows 20 high, a room
    // of 90 and first row 1, row 4 needs 80 and nothing moves, while row 6 makes row 3 the first.
    if (used <= room)
        return first_row;
    return first_row_fitting(painter, row, painter.height(band::detail, row), room);
}

} // namespace vx
