/*
 * Registers the operators' window by name and keeps its one panel as large as the window.
 */
#include "app/masterdata/win_caozuorenyuan.h"

#include "runtime/ui/window_registry.h"

namespace {

// Initialising this constant is what registers the class, before any window can be opened by that
// name.
const bool registered = vx::register_window<win_caozuorenyuan>("win_caozuorenyuan");

} // namespace

win_caozuorenyuan::win_caozuorenyuan()
    : window({.type = vx::window_type::popup,
              .title = "操作人员",
              .place = {0, 0, 3246, 1660},
              .control_menu = false,
              .centred = true})
{
    uo.set_tab_order(20);
}

void win_caozuorenyuan::resize(int sizetype, int newwidth, int newheight)
{
    window::resize(sizetype, newwidth, newheight);
    uo.set_size(newwidth, newheight);
}
