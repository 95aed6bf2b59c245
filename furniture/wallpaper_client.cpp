/*
 * Paints the base client area first, then the wallpaper over it.
 */
#include "furniture/wallpaper_client.h"

void wallpaper_client::paint(vx::painter& on)
{
    mdi_client::paint(on);
    show_wallpaper(on);
}
