/*
 * Shows the text passed in the global message in one edit that nearly spans the window; open fills
 * it, and nothing is handed back.
 */
#include "dialogs/win_xianshipass.h"

namespace {

const bool registered = vx::register_window<win_xianshipass>("win_xianshipass");

} // namespace

win_xianshipass::win_xianshipass()
    : window({.type = vx::window_type::response, .place = {0, 0, 1801, 404}, .centred = true})
{
    sle_1.set_position(46, 88);
    sle_1.set_size(1687, 112);
    sle_1.set_border(vx::border_style::lowered);
    sle_1.set_tab_order(10);
}

void win_xianshipass::open()
{
    sle_1.set_text(vx::the_message().text);
}
