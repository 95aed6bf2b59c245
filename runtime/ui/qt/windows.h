#pragma once

// The runtime's side of windows: what the open and close calls, the Qt widgets of a window and the
// keyboard need of each other. Used only inside the windowing layer.

#include "runtime/ui/window_registry.h"

#include <QPoint>
#include <QSize>

class QWidget;

namespace vx {

class window_registry {
public:
    static window* open(std::unique_ptr<window> made, std::type_index type, const parameter* parm,
                        window* frame, sheet_arrangement arrangement);
    /// Asks closequery; where all agree, finishes.
    static bool close(window& open, const parameter* answer);
    /// Closes without asking, with the window's popups, children and sheets.
    static void finish(window& open, const parameter* answer);
    static window* active();
    /// Where the activation lingers on a window that has just closed, gives it to the window that
    /// opened it, else to the one opened last, as a desktop would.
    static void hand_on_activation(const window& closed);

    // From the window's widgets.
    static void resized(window& of, QSize client, int sizetype);
    static void moved(window& of, QPoint at);
    static void close_box(window& of);

    /// The window whose client area holds the widget: the innermost, so a sheet before its frame.
    static window* of_widget(const QWidget* widget);
    static QWidget* client(const window& of) { return of.client_; }
    static QWidget* outer(const window& of) { return of.outer_; }
};

} // namespace vx
