#pragma once

#include "runtime/core/geometry.h"

#include <vector>

namespace vx {
class painter;
}
class uo_wallpaper;

/// Something a wallpaper painter draws on: a main frame's client area (wallpaper_client.h) or a
/// surface that a panel puts behind its controls (wallpaper_canvas.h). Each time it is drawn, the
/// painter prepared on it covers its background with the picture. It knows the painters that are
/// bound to it or prepared on it, and neither outlives the other's notice: whichever goes first
/// tells the other.
class wallpaper_surface {
public:
    virtual ~wallpaper_surface();
    wallpaper_surface(const wallpaper_surface&) = delete;
    wallpaper_surface& operator=(const wallpaper_surface&) = delete;

    /// Its place in pixels of its host, whose size the picture covers.
    virtual vx::rect area() const = 0;
    /// Draws it again with the wallpaper: the client area at once, the canvas soon.
    virtual void draw_again() = 0;

protected:
    wallpaper_surface() = default;
    /// What its `paint` does after its base's: the wallpaper of the painter prepared on it.
    void show_wallpaper(vx::painter& on) const;

private:
    friend class uo_wallpaper;
    std::vector<uo_wallpaper*> painters_;
};
