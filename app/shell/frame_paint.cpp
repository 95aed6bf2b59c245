/*
 * Looks up the main frame by name and repaints it, if open.
 */
#include "app/shell/frame_paint.h"

#include "runtime/ui/window_registry.h"

namespace desk {

void paint_main_frame()
{
    if (auto* frame = dynamic_cast<wallpaper_frame*>(vx::find_window("win_main")))
        frame->paint(0);
}

} // namespace desk
