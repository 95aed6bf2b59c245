/*
 * Holds up to three pointers to surfaces: one for each kind that can be bound, and the one
 * prepared for drawing. setwindow fills a slot, setwallpaper loads the header and fixes the
 * surface, and that surface's paint calls back into draw. Each surface lists the painters that
 * point to it; relate and unrelate keep that list in step with the three pointers, so that
 * whichever side is destroyed first can reach the other.
 */
#include "furniture/uo_wallpaper.h"

#include "furniture/bitmap_header.h"
#include "furniture/wallpaper_canvas.h"
#include "furniture/wallpaper_client.h"
#include "furniture/wallpaper_file.h"
#include "runtime/ui/painter.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <utility>

uo_wallpaper::~uo_wallpaper()
{
    setwallpaper(false);
    // Emptied before the call, because unrelate keeps the painter listed while a pointer still
    // holds the surface.
    unrelate(std::exchange(mdi_, nullptr));
    unrelate(std::exchange(uob_, nullptr));
}

void uo_wallpaper::setwindow(wallpaper_client& wm)
{
    bind(mdi_, wm, "mdi");
}

void uo_wallpaper::setwindow(wallpaper_canvas& wm)
{
    bind(uob_, wm, "uob");
}

void uo_wallpaper::setwallpaper(bool on)
{
    bitmapfile_ = wallpaper_file_name;
    // Released first, so that a second preparation holds nothing twice.
    if (prepared_on_) {
        loaded_.clear();
        sbitmap_ = {};
        unrelate(std::exchange(prepared_on_, nullptr));
    }
    wallpaper_surface* target = bound();
    if (!on || !target)
        return;
    // Found once, in the working folder of this moment, and kept until the release.
    const QString path = QDir::current().absoluteFilePath(bitmapfile_);
    // Read into a local first: a failure here leaves the painter released, with no half-set state.
    stru_bitmap header;
    if (!read_bitmap_header(path, header))
        return;
    loaded_ = path;
    sbitmap_ = header;
    prepared_on_ = target;
    relate(prepared_on_);
}

void uo_wallpaper::ue_paint()
{
    if (prepared_on_)
        prepared_on_->draw_again();
}

void uo_wallpaper::draw(vx::painter& on) const
{
    // Past this check the header was accepted by read_bitmap_header, so w and h are above zero and
    // the divisions below hold.
    if (loaded_.isEmpty())
        return;
    const int w = sbitmap_.bmwidth;
    const int h = sbitmap_.bmheight;
    const wallpaper_surface* target = bound();
    const vx::rect area = target ? target->area() : vx::rect{};
    const int width = area.width;
    const int height = area.height;
    switch (fx) {
    // An area 1000 wide and a picture 300 wide give columns = 3, so copies start at 0, 300, 600
    // and 900, the last one cut at 1000.
    case wallpaper_mode::tile: {
        // One more column and row than fit whole; the far edge cuts them.
        const int columns = static_cast<int>(std::floor(static_cast<double>(width) / w));
        const int rows = static_cast<int>(std::floor(static_cast<double>(height) / h));
        for (int j = 0; j <= rows; ++j)
            for (int i = 0; i <= columns; ++i)
                on.picture({i * w, j * h, w, h}, loaded_);
        break;
    }
    case wallpaper_mode::centre:
        // A picture larger than the area gets a negative offset and loses the same on both sides:
        // 800 - 1000 gives -100.
        on.picture({(width - w) / 2, (height - h) / 2, w, h}, loaded_);
        break;
    case wallpaper_mode::stretch:
        on.picture({0, 0, width, height}, loaded_);
        break;
    default:
        break;
    }
}

void uo_wallpaper::bind(wallpaper_surface*& slot, wallpaper_surface& wm, const char* kind)
{
    // Binding the same surface again is harmless: before equals the slot, so unrelate finds it
    // still held and leaves it listed.
    wallpaper_surface* before = std::exchange(slot, &wm);
    relate(slot);
    unrelate(before);
    bz_ = kind;
}

wallpaper_surface* uo_wallpaper::bound() const
{
    if (bz_ == "mdi")
        return mdi_;
    if (bz_ == "uob")
        return uob_;
    return nullptr;
}

void uo_wallpaper::forget(wallpaper_surface& gone)
{
    if (mdi_ == &gone)
        mdi_ = nullptr;
    if (uob_ == &gone)
        uob_ = nullptr;
    if (prepared_on_ == &gone) {
        prepared_on_ = nullptr;
        loaded_.clear();
        sbitmap_ = {};
    }
    // With every pointer to it cleared, this takes the painter off the list; the surface's
    // destructor loops until that list is empty.
    unrelate(&gone);
}

void uo_wallpaper::relate(wallpaper_surface* target)
{
    // Listed once even when both bound and prepared, or show_wallpaper would draw the picture
    // twice.
    if (target && std::ranges::find(target->painters_, this) == target->painters_.end())
        target->painters_.push_back(this);
}

void uo_wallpaper::unrelate(wallpaper_surface* target)
{
    if (target && target != mdi_ && target != uob_ && target != prepared_on_)
        std::erase(target->painters_, this);
}
