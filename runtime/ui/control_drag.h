#pragma once

#include <functional>

class QPixmap;
class QWidget;

namespace vx {

class control;

/// Drags the control whose widget is `source`, with `picture` under the pointer, until the mouse
/// button is released. Nothing of the desk accepts a drop, so a drop anywhere does nothing.
void drag_control(QWidget& source, const QPixmap& picture);

/// Where a drag goes instead of the platform's drag loop, which holds the mouse until the button
/// is released: tests watch which control a press starts dragging. An empty watch restores the
/// platform's drag.
void watch_drags(std::function<void(control&)> watch);

} // namespace vx
