#pragma once

#include "runtime/core/look.h"

#include <QColor>
#include <QRectF>

#include <optional>

class QPainter;

namespace vx {

// The drawn parts of a data object's objects, in dots. Pens are at least a dot wide, so that a thin
// line still prints.

/// Around the outside of `box`: a black line, or the two shades of a lowered or raised edge.
void draw_border(QPainter& painter, const QRectF& box, border_style border);
void draw_line(QPainter& painter, QPointF from, QPointF to, double pen_width, const QColor& pen);
/// Filled where `fill` is given.
void draw_rectangle(QPainter& painter, const QRectF& box, double pen_width, const QColor& pen,
                    const std::optional<QColor>& fill);
/// A picture of the desk's (picture_library.h) stretched over the box; nothing where there is none.
void draw_picture(QPainter& painter, const QRectF& box, QStringView path);
/// The raised face of a button, on which its label is then drawn.
void draw_button_face(QPainter& painter, const QRectF& box);

} // namespace vx
