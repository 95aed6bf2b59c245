/*
 * Starts a drag for the control that owns a widget or, while a watch is set, hands that control to
 * the watch and starts no platform drag. The watch is one function shared by the whole process.
 */
#include "runtime/ui/control_drag.h"

#include "runtime/ui/control.h"

#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

namespace vx {

namespace {

std::function<void(control&)>& drag_watch()
{
    static std::function<void(control&)> watch;
    return watch;
}

} // namespace

void drag_control(QWidget& source, const QPixmap& picture)
{
    control* dragged = control::owner_of(&source);
    if (drag_watch()) {
        if (dragged)
            drag_watch()(*dragged);
        return;
    }
    // Qt deletes the drag object when the drag is over, and the drag owns its data.
    auto* drag = new QDrag(&source);
    auto* data = new QMimeData;
    data->setText(dragged ? dragged->name() : QString());
    drag->setMimeData(data);
    if (!picture.isNull()) {
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    }
    drag->exec(Qt::MoveAction);
}

void watch_drags(std::function<void(control&)> watch)
{
    drag_watch() = std::move(watch);
}

} // namespace vx
