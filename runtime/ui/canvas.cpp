/*
 * Puts a private Qt widget behind the control and passes its paint events and left-button releases
 * through dispatch to the canvas's virtual methods.
 */
#include "runtime/ui/canvas.h"

#include "runtime/ui/dispatch.h"
#include "runtime/ui/qt/qt_painter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace vx {

namespace {

class surface : public QWidget {
public:
    explicit surface(canvas& owner) : owner_(owner) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter on(this);
        qt::qt_painter drawing(on, {width(), height()});
        dispatch([&] { owner_.paint(drawing); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QWidget::mouseReleaseEvent(event);
        const QPoint at = event->position().toPoint();
        // A press dragged off the surface before release is no click; at width 100, x runs from 0
        // to 99.
        if (event->button() == Qt::LeftButton && rect().contains(at))
            dispatch([&] { owner_.clicked(at.x(), at.y()); });
    }

private:
    canvas& owner_;
};

} // namespace

// The canvas is not yet constructed here, so the surface may only keep the reference.
canvas::canvas(control_host& host, QString name) : control(host, std::move(name), new surface(*this))
{
    widget()->setFocusPolicy(Qt::NoFocus);
    set_background_colour(colours::white);
}

void canvas::redraw()
{
    widget()->update();
}

} // namespace vx
