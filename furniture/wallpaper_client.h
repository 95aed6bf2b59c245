#pragma once

#include "furniture/wallpaper_surface.h"
#include "runtime/ui/mdi_client.h"

/// The client area of a main frame with the wallpaper behind its sheets, drawn whenever the client
/// area shows, grows or is uncovered, and at once when the painter's ue_paint asks.
class wallpaper_client : public vx::mdi_client, public wallpaper_surface {
public:
    using mdi_client::mdi_client;

    void paint(vx::painter& on) override;
    vx::rect area() const override { return pixels(); }
    void draw_again() override { redraw_now(); }
};
