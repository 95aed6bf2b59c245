/*
 * Lays out a prompt, an input line and two buttons; open copies the caller's text from the global
 * message into the prompt, and confirm hands the typed line back as it closes the window.
 */
#include "dialogs/win_shuru.h"

#include "runtime/ui/window_registry.h"

namespace {

// Kept for its initialiser, which enters the class under this name.
const bool registered = vx::register_window<win_shuru>("win_shuru");

} // namespace

win_shuru::win_shuru()
    : window(
          {.type = vx::window_type::response, .title = "输入", .place = {0, 0, 1403, 548}, .centred = true})
{
    vx::place(st_1, {27, 36, 1326, 72});
    vx::place(sle_1, {27, 148, 1326, 108});
    sle_1.set_border(vx::border_style::lowered);
    sle_1.set_tab_order(10);
    vx::place(cb_1, {219, 312, 361, 112}, "确认[&O]");
    cb_1.set_default(true);
    cb_1.set_tab_order(20);
    vx::place(cb_2, {791, 312, 361, 112}, "退出[&Q]");
    cb_2.set_tab_order(30);
}

void win_shuru::open()
{
    st_1.set_text(vx::the_message().text);
}

// An empty line is no answer: the dialog stays open and the caller keeps waiting.
void win_shuru::confirm()
{
    if (!sle_1.text().isEmpty())
        vx::close_with_return(*this, sle_1.text());
}
