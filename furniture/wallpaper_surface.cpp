#include "furniture/wallpaper_surface.h"

#include "furniture/uo_wallpaper.h"

wallpaper_surface::~wallpaper_surface()
{
    // The painters take themselves off the list as they forget this surface.
    while (!painters_.empty())
        painters_.back()->forget(*this);
}

void wallpaper_surface::show_wallpaper(vx::painter& on) const
{
    for (const uo_wallpaper* painter : painters_)
        if (painter->prepared_on() == this)
            painter->draw(on);
}
