/*
 * Draws the borders, lines, rectangles, pictures and button faces of a data object with plain
 * QPainter calls. The pens come from pen_of() and the two-coloured edges from draw_edge(), which
 * borders and buttons share. The functions leave their pen set on the painter, so whoever draws
 * next must set its own.
 */
#include "runtime/paint/object_shapes.h"

#include "runtime/paint/desk_colours.h"
#include "runtime/paint/picture_library.h"

#include <QPainter>

#include <algorithm>

namespace vx {

namespace {

const QColor shadow(128, 128, 128);
const QColor dark_shadow(64, 64, 64);
const QColor light(Qt::white);

QPen pen_of(const QColor& colour, double width)
{
    // Flat caps end a stroke exactly at its end points, and mitred joins keep the corners of a
    // rectangle square.
    QPen pen(colour, std::max(width, 1.0));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

/// A dot-wide edge one dot outside the box: top and left in one colour, bottom and right in another.
void draw_edge(QPainter& painter, const QRectF& box, const QColor& top_left, const QColor& bottom_right)
{
    // Half a dot out, because a pen is centred on its line: for a box whose left side is at 10,
    // the line at 9.5 covers 9 to 10.
    const QRectF edge = box.adjusted(-0.5, -0.5, 0.5, 0.5);
    painter.setPen(pen_of(top_left, 1));
    painter.drawLine(edge.bottomLeft(), edge.topLeft());
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.setPen(pen_of(bottom_right, 1));
    painter.drawLine(edge.topRight(), edge.bottomRight());
    painter.drawLine(edge.bottomRight(), edge.bottomLeft());
}

} // namespace

void draw_border(QPainter& painter, const QRectF& box, border_style border)
{
    switch (border) {
    case border_style::none:
        return;
    case border_style::box:
        draw_edge(painter, box, Qt::black, Qt::black);
        return;
    case border_style::lowered:
        // Dark above and light below reads as sunken; raised swaps the two.
        draw_edge(painter, box, shadow, light);
        return;
    case border_style::raised:
        draw_edge(painter, box, light, shadow);
        return;
    }
}

void draw_line(QPainter& painter, QPointF from, QPointF to, double pen_width, const QColor& pen)
{
    painter.setPen(pen_of(pen, pen_width));
    painter.drawLine(from, to);
}

void draw_rectangle(QPainter& painter, const QRectF& box, double pen_width, const QColor& pen,
                    const std::optional<QColor>& fill)
{
    painter.setPen(pen_of(pen, pen_width));
    painter.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
    painter.drawRect(box);
    // Cleared again so that shapes drawn later on this painter are not filled by accident.
    painter.setBrush(Qt::NoBrush);
}

void draw_picture(QPainter& painter, const QRectF& box, QStringView path)
{
    const QImage picture = load_picture(path);
    if (!picture.isNull()) {
        painter.drawImage(box, picture);
    }
}

void draw_button_face(QPainter& painter, const QRectF& box)
{
    painter.fillRect(box, *to_qcolor(colours::button_face));
    // Shrunk by a dot because draw_edge() draws outside the box it is given: the edge so falls
    // within the button's own outermost dot.
    draw_edge(painter, box.adjusted(1, 1, -1, -1), light, dark_shadow);
}

} // namespace vx
