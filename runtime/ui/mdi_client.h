#pragma once

#include "runtime/ui/control.h"
#include "runtime/ui/painter.h"

namespace vx {

/// The client area of an mdi_frame, on which its sheets open; the frame places it itself. Its
/// background is the background colour, over which `paint` draws (the desk's wallpaper).
class mdi_client : public control {
public:
    mdi_client(control_host& host, QString name);

    /// Draws the background again and returns once it has been drawn.
    void redraw_now();

    virtual void paint(painter& /*on*/) {}

protected:
    void show_colours(colour ink, colour fill) override;

private:
    friend class window;
    friend class window_registry;
    QWidget* area() const { return widget(); }
};

} // namespace vx
