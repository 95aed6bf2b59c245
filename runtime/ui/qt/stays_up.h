#pragma once

class QWidget;

namespace vx::qt {

/// A window manager may offer a minimise box on every window (openbox does, whatever the hints
/// say). A top-level widget given to this comes back at once when it is minimised, so that a window
/// without a minimise box of its own, above all a modal one, cannot hide and leave the desk waiting
/// for it. The widget owns what watches it.
void stay_up(QWidget& top);

} // namespace vx::qt
