/*
 * Paints the base canvas first, then the wallpaper over it.
 */
#include "furniture/wallpaper_canvas.h"

void wallpaper_canvas::paint(vx::painter& on)
{
    canvas::paint(on);
    show_wallpaper(on);
}
