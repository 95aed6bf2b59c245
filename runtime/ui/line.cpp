/*
 * Keeps a line's ends, thickness and colour, and paints them with a widget that lets the mouse
 * through. The setters store host units; `reach` makes the control's box from them, and
 * `paintEvent` shifts the same ends by the widget's position. A change of ends or thickness must
 * therefore go through `reach`, or the box no longer fits the line.
 */
#include "runtime/ui/line.h"

#include "runtime/ui/qt/look.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace vx {

/// Draws the line across its box.
class line_widget : public QWidget {
public:
    explicit line_widget(line& owner) : owner_(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter on(this);
        const int thick = std::max(1, y_to_pixels(owner_.thickness_));
        on.setPen(QPen(qt::to_qcolor(owner_.colour_), thick, Qt::SolidLine, Qt::FlatCap));
        const QPoint origin = pos();
        const QPoint from(x_to_pixels(owner_.begin_x_), y_to_pixels(owner_.begin_y_));
        const QPoint to(x_to_pixels(owner_.end_x_), y_to_pixels(owner_.end_y_));
        const QPointF half(from.x() == to.x() ? thick / 2.0 : 0, from.y() == to.y() ? thick / 2.0 : 0);
        on.drawLine(QPointF(from - origin) + half, QPointF(to - origin) + half);
    }

private:
    line& owner_;
};

line::line(control_host& host, QString name) : control(host, std::move(name), new line_widget(*this))
{
    set_background_colour(colours::transparent);
}

void line::set_ends(int begin_x, int begin_y, int end_x, int end_y)
{
    begin_x_ = begin_x;
    begin_y_ = begin_y;
    end_x_ = end_x;
    end_y_ = end_y;
    reach();
}

void line::set_thickness(int thickness)
{
    thickness_ = thickness;
    reach();
}

void line::set_line_colour(colour ink)
{
    colour_ = ink;
    widget()->update();
}

void line::reach()
{
    const int x = std::min(begin_x_, end_x_);
    const int y = std::min(begin_y_, end_y_);
    // An upright line has no extent across, so one pixel is the least. Multiplying first keeps the
    // whole-number result close: thickness 4 adds 32 / 7 = 4.
    const int width = std::max(std::abs(end_x_ - begin_x_), x_to_units(1)) + thickness_ * 8 / 7;
    const int height = std::max(std::abs(end_y_ - begin_y_), 0) + std::max(thickness_, 4);
    set_position(x, y);
    set_size(width, height);
    widget()->update();
}

} // namespace vx
