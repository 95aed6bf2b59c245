#pragma once

#include "runtime/core/expression.h"
#include "runtime/data/data_store.h"
#include "runtime/paint/paint_target.h"

#include <QPointF>

#include <memory>

class QPainter;

namespace vx {

/// Draws the bands of one data store, a row at a time, on any painter: the data-window control on
/// screen, the preview and the printer all go through it, so that what prints is what was shown.
///
/// Everything is in dots (paint_target.h). Expressions (computed fields, printed texts, colours,
/// visibility, nested report arguments) are parsed once, when the painter is made, so a row costs only
/// their evaluation; make a new painter after the store's definition changes (set_dataobject, modify).
///
/// Growth: an object that grows (a wrapping text, a nested report) takes the height that its contents
/// need. Where another field stands below it, it grows only down to that field and is set tighter
/// (smaller type, closer lines) beyond that, so that the fields of a form keep their places; where none
/// does, the band grows with it. Objects are never moved.
///
/// The painter keeps a reference to the store, which must outlive it. It reads the store and never
/// changes it. Nested reports are read through the store's transaction when first needed for a row and
/// kept, up to a bound past which all are read again; one that cannot be read shows no rows. A row outside
/// the store (0 for the header of a report without rows) shows its columns empty.
class band_painter {
public:
    band_painter(const data_store& store, paint_target target);
    ~band_painter();
    band_painter(const band_painter&) = delete;
    band_painter& operator=(const band_painter&) = delete;

    const data_store& store() const;
    paint_target target() const;

    /// The band's height for a row, grown to its contents.
    double height(band which, int row);
    /// From the left edge to the right edge of the rightmost object.
    double width() const;
    /// Whether some object of the band may grow: where none does, height() is the band's height.
    bool grows(band which) const;

    /// Draws the band for `at.row` with its top-left corner at `origin`; `at` also gives the page and
    /// the page count that page() and pagecount() answer. A `selected` row shows in the one highlight
    /// of every list, white text on navy, whatever its stripe and its fields' colours.
    void paint(QPainter& painter, band which, position at, QPointF origin, bool selected = false);

private:
    struct state;
    std::unique_ptr<state> state_;
};

} // namespace vx
