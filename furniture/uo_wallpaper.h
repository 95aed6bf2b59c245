#pragma once

#include "furniture/wallpaper_mode.h"
#include "records/stru_bitmap.h"

#include <QString>

#include <cstdint>

namespace vx {
class painter;
}
class wallpaper_client;

/// uo_wallpaper: the wallpaper painter, which covers a main frame's client area with the picture
/// "back.bmp" of the working folder.
///
/// Its holder binds it to a client area (setwindow), prepares it once (setwallpaper(true): the file
/// is found and its header read, and the client area it is bound to then is the one it draws on),
/// and asks for the picture with ue_paint whenever the desk wants the client area drawn afresh; the
/// client area also draws it whenever the platform redraws it. Destroying the painter releases it.
/// Nothing fails loudly: without a readable bitmap, or before preparation, nothing is drawn.
///
/// The painter owns none of the client areas; a client area destroyed while bound or prepared is
/// forgotten, and the painter then draws nowhere.
class uo_wallpaper {
public:
    uo_wallpaper() = default;
    /// The destructor event: setwallpaper(false).
    ~uo_wallpaper();
    uo_wallpaper(const uo_wallpaper&) = delete;
    uo_wallpaper& operator=(const uo_wallpaper&) = delete;

    /// Binds the client area whose size the picture covers; draws nothing. `bz` becomes "mdi".
    void setwindow(wallpaper_client& wm);
    /// true: reads "back.bmp" of the working folder and prepares drawing on the client area bound
    /// now; where there is no readable bitmap it stays unprepared, silently. false: releases it.
    void setwallpaper(bool on);
    /// Draws the client area again with the picture over all of it, and returns once it is drawn.
    void ue_paint();

    /// What the client area's paint does with it: the copies of the picture by `fx`, sized to the
    /// bound client area's size in pixels as it is now.
    void draw(vx::painter& on) const;

    /// The drawing mode (wallpaper_mode.h); stretched unless someone changes it.
    std::int16_t fx = wallpaper_mode::stretch;

    /// "mdi" once a client area is bound, empty before.
    const QString& bz() const { return bz_; }
    /// Whether a bitmap has been loaded and drawing prepared.
    bool prepared() const { return prepared_on_ != nullptr; }
    /// The header of the loaded bitmap; zero while none is loaded.
    const stru_bitmap& sbitmap() const { return sbitmap_; }
    /// The client area drawn on, from preparation to release; null otherwise.
    const wallpaper_client* prepared_on() const { return prepared_on_; }

private:
    friend class wallpaper_client;
    void forget(wallpaper_client& gone);
    void relate(wallpaper_client* client);
    void unrelate(wallpaper_client* client);

    wallpaper_client* mdi_ = nullptr;
    QString bitmapfile_;
    QString bz_;
    QString loaded_; ///< the loaded file's full path, empty while none is loaded
    stru_bitmap sbitmap_;
    wallpaper_client* prepared_on_ = nullptr;
};
