#pragma once

#include "runtime/ui/control.h"
#include "runtime/ui/painter.h"

namespace vx {

/// A plain surface that the desk draws on itself, such as a graph: `paint` is raised whenever it
/// has to be drawn, over its background colour.
class canvas : public control {
public:
    canvas(control_host& host, QString name);

    /// Draws it again soon.
    void redraw();

    virtual void paint(painter& /*on*/) {}
    /// The left button was clicked at (xpos, ypos), in pixels of the canvas.
    virtual void clicked(int /*xpos*/, int /*ypos*/) {}
};

} // namespace vx
