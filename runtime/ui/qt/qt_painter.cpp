/*
 * Draws shapes, text and pictures through the QPainter handed to the constructor. A drawing method
 * first sets the pen, brush or font it depends on, so calls can come in any order, but those
 * settings stay on the QPainter afterwards. Measuring uses the same font and picture lookups as
 * drawing, so that sizes fit what is drawn.
 */
#include "runtime/ui/qt/qt_painter.h"

#include "runtime/paint/picture_library.h"
#include "runtime/ui/qt/look.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace vx::qt {

namespace {

QRect to_qrect(rect area)
{
    return {area.x, area.y, area.width, area.height};
}

QPen pen_of(colour edge, int thickness)
{
    // A transparent edge means no outline at all. Otherwise the width is at least 1, because Qt
    // takes a width of 0 as a one-pixel line that ignores scaling.
    if (edge == colours::transparent)
        return Qt::NoPen;
    return {to_qcolor(edge), static_cast<qreal>(std::max(thickness, 1))};
}

QImage pixmap_of(const QString& name)
{
    return load_picture(name);
}

int sixteenths(double degrees)
{
    // Qt gives pie angles in sixteenths of a degree, counter-clockwise from three o'clock: 90
    // degrees become 1440.
    return static_cast<int>(std::lround(degrees * 16));
}

} // namespace

void qt_painter::fill(rect area, colour fill)
{
    on_.fillRect(to_qrect(area), to_qcolor(fill));
}

void qt_painter::frame(rect area, colour edge, int thickness)
{
    on_.setPen(pen_of(edge, thickness));
    on_.setBrush(Qt::NoBrush);
    // Qt draws the right and bottom edges one pixel beyond the rectangle's size. Taking one off
    // keeps a one-pixel frame inside: at x 0 and width 10 it covers columns 0 to 9.
    on_.drawRect(to_qrect(area).adjusted(0, 0, -1, -1));
}

void qt_painter::line(int x1, int y1, int x2, int y2, colour edge, int thickness)
{
    on_.setPen(pen_of(edge, thickness));
    on_.drawLine(x1, y1, x2, y2);
}

void qt_painter::ellipse(rect bounds, colour fill, colour edge)
{
    on_.setPen(pen_of(edge, 1));
    on_.setBrush(to_qcolor(fill));
    on_.drawEllipse(to_qrect(bounds));
}

void qt_painter::pie(rect bounds, double start, double span, colour fill, colour edge)
{
    on_.setPen(pen_of(edge, 1));
    on_.setBrush(to_qcolor(fill));
    on_.drawPie(to_qrect(bounds), sixteenths(start), sixteenths(span));
}

void qt_painter::polygon(const std::vector<std::pair<int, int>>& corners, colour fill, colour edge)
{
    QPolygon shape;
    // The corners need not repeat the first one at the end, since drawPolygon closes the shape.
    for (const auto& [x, y] : corners)
        shape << QPoint(x, y);
    on_.setPen(pen_of(edge, 1));
    on_.setBrush(to_qcolor(fill));
    on_.drawPolygon(shape);
}

void qt_painter::text(rect area, const QString& shown, const font& face, colour ink, alignment align)
{
    on_.setFont(to_qfont(face));
    on_.setPen(to_qcolor(ink));
    int flags = Qt::AlignVCenter;
    // Whatever is neither left nor right is centred. No wrap flag is set, so lines break only at
    // newlines in the text.
    flags |= align == alignment::left    ? Qt::AlignLeft
             : align == alignment::right ? Qt::AlignRight
                                         : Qt::AlignHCenter;
    on_.drawText(to_qrect(area), flags, shown);
}

extent qt_painter::text_size(const QString& shown, const font& face) const
{
    // Flags of 0 still honour newlines, so a text of several lines measures the height of them
    // all.
    const QSize size = QFontMetrics(to_qfont(face)).size(0, shown);
    return {size.width(), size.height()};
}

void qt_painter::picture(rect area, const QString& name)
{
    const QImage shown = pixmap_of(name);
    // A null image draws nothing; any other is stretched to the area, whatever its proportions.
    if (!shown.isNull())
        on_.drawImage(to_qrect(area), shown);
}

extent qt_painter::picture_size(const QString& name) const
{
    const QImage shown = pixmap_of(name);
    // A null image answers 0 by 0.
    return {shown.width(), shown.height()};
}

} // namespace vx::qt
