#pragma once

#include "furniture/wallpaper_surface.h"
#include "runtime/ui/canvas.h"

/// A surface with the wallpaper, for a panel that wants one behind its controls: made before them,
/// it lies beneath them. It is drawn whenever it shows, grows or is uncovered, and soon after the
/// painter's ue_paint asks.
class wallpaper_canvas : public vx::canvas, public wallpaper_surface {
public:
    using canvas::canvas;

    void paint(vx::painter& on) override;
    vx::rect area() const override { return pixels(); }
    void draw_again() override { redraw(); }
};
