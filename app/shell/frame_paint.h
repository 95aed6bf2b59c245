#pragma once

namespace desk {

/// What the main frame offers the windows that ask it to draw its wallpaper again.
class wallpaper_frame {
public:
    /// Draws the wallpaper again over the whole client area before it returns; `hdc` is not looked
    /// at, and every caller passes 0.
    virtual void paint(long hdc) = 0;

protected:
    ~wallpaper_frame() = default;
};

/// Raises the main frame's `paint` with 0: its wallpaper is drawn again, and nothing else changes.
/// Nothing where the frame is not open.
void paint_main_frame();

} // namespace desk
