#pragma once

#include "furniture/wallpaper_mode.h"
#include "records/stru_bitmap.h"

#include <QString>

#include <cstdint>

namespace vx {
class painter;
}
class wallpaper_canvas;
class wallpaper_client;
class wallpaper_surface;

/// uo_wallpaper: the wallpaper painter, which covers a main frame's client area with the picture
/// "back.bmp" of the working folder.
///
/// Its holder binds it to a target (setwindow), prepares it once (setwallpaper(true): the file is
/// found and its header read, and the target bound then is the one it draws on), and asks for the
/// picture with ue_paint whenever the desk wants the target drawn afresh; the target also draws it
/// whenever the platform redraws it. Destroying the painter releases it. Nothing fails loudly:
/// without a readable bitmap, before preparation or without a target, nothing is drawn.
///
/// The painter owns none of its targets; a target destroyed while bound or prepared is forgotten.
class uo_wallpaper {
public:
    uo_wallpaper() = default;
    /// The destructor event: setwallpaper(false).
    ~uo_wallpaper();
    uo_wallpaper(const uo_wallpaper&) = delete;
    uo_wallpaper& operator=(const uo_wallpaper&) = delete;

    /// Binds the target whose size the picture covers, a frame's client area ("mdi") or a panel's
    /// surface ("uob"); draws nothing. The target of the other kind stays as it was.
    void setwindow(wallpaper_client& wm);
    void setwindow(wallpaper_canvas& wm);
    /// true: reads "back.bmp" of the working folder and prepares drawing on the target bound now;
    /// where there is no readable bitmap it stays unprepared, silently. false: releases it.
    void setwallpaper(bool on);
    /// Draws the prepared target again with the picture over all of it (see wallpaper_surface.h).
    void ue_paint();

    /// What the target's paint does with it: the copies of the picture by `fx`, sized to the bound
    /// target's size in pixels as it is now.
    void draw(vx::painter& on) const;

    /// The drawing mode (wallpaper_mode.h); stretched unless someone changes it.
    std::int16_t fx = wallpaper_mode::stretch;

    /// "mdi" or "uob": which kind of target was bound last; empty before.
    const QString& bz() const { return bz_; }
    /// Whether a bitmap has been loaded and drawing prepared.
    bool prepared() const { return prepared_on_ != nullptr; }
    /// The header of the loaded bitmap; zero while none is loaded.
    const stru_bitmap& sbitmap() const { return sbitmap_; }
    /// The target drawn on, from preparation to release; null otherwise.
    const wallpaper_surface* prepared_on() const { return prepared_on_; }

private:
    friend class wallpaper_surface;
    void bind(wallpaper_surface*& slot, wallpaper_surface& wm, const char* kind);
    wallpaper_surface* bound() const;
    void forget(wallpaper_surface& gone);
    void relate(wallpaper_surface* target);
    void unrelate(wallpaper_surface* target);

    wallpaper_surface* mdi_ = nullptr;
    wallpaper_surface* uob_ = nullptr;
    QString bitmapfile_;
    QString bz_;
    QString loaded_; ///< the loaded file's full path, empty while none is loaded
    stru_bitmap sbitmap_;
    wallpaper_surface* prepared_on_ = nullptr;
};
