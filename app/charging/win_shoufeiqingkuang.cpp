#include "app/charging/win_shoufeiqingkuang.h"

#include "runtime/ui/window_registry.h"

namespace desk {

namespace {

const bool registered = register_window<win_shoufeiqingkuang>("win_shoufeiqingkuang");

} // namespace

win_shoufeiqingkuang::win_shoufeiqingkuang()
    : window({.title = "收费情况", .place = {0, 0, 2505, 1384}, .control_menu = false, .centred = true})
{
    // The panel takes the client area at the first resize; made at its own larger size, it would widen
    // the window beyond the frame's room for sheets.
    uo.set_size(0, 0);
    uo.set_tab_order(60);
}

void win_shoufeiqingkuang::resize(int sizetype, int newwidth, int newheight)
{
    window::resize(sizetype, newwidth, newheight);
    uo.set_size(newwidth, newheight);
}

} // namespace desk
