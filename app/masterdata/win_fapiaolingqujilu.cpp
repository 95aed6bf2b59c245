/*
 * Registers the invoice register's window by name and passes its size on to the panel inside.
 */
#include "app/masterdata/win_fapiaolingqujilu.h"

#include "runtime/ui/window_registry.h"

namespace {

const bool registered = vx::register_window<win_fapiaolingqujilu>("win_fapiaolingqujilu");

} // namespace

win_fapiaolingqujilu::win_fapiaolingqujilu()
    : window({.type = vx::window_type::popup,
              .title = "领取发票",
              .place = {0, 0, 3730, 2028},
              .control_menu = false,
              .centred = true})
{
    uo.set_tab_order(10);
}

void win_fapiaolingqujilu::resize(int sizetype, int newwidth, int newheight)
{
    window::resize(sizetype, newwidth, newheight);
    // The list and the bar are laid out within the panel, so it has to follow each resize.
    uo.set_size(newwidth, newheight);
}
