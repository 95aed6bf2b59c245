#include "furniture/wallpaper_client.h"

#include "furniture/uo_wallpaper.h"

#include <algorithm>

wallpaper_client::~wallpaper_client()
{
    // The painters take themselves off the list as they forget this client.
    while (!painters_.empty())
        painters_.back()->forget(*this);
}

void wallpaper_client::paint(vx::painter& on)
{
    mdi_client::paint(on);
    for (const uo_wallpaper* painter : painters_)
        if (painter->prepared_on() == this)
            painter->draw(on);
}
