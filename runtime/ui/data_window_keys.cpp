/*
 * Passes on every focus loss with its reason and never consumes the event. `watch` finds child
 * widgets at the time of the call, so parts added later need another call.
 */
#include "runtime/ui/data_window_keys.h"

#include "runtime/ui/datawindow.h"

#include <QFocusEvent>
#include <QWidget>

namespace vx {

void data_window_keys::watch(QWidget& widget)
{
    widget.installEventFilter(this);
    for (QWidget* part : widget.findChildren<QWidget*>())
        part->installEventFilter(this);
}

bool data_window_keys::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        owner_.focus_left(static_cast<QFocusEvent*>(event)->reason());
    return false;
}

} // namespace vx
