#include "dialogs/win_shuru.h"

#include "runtime/ui/window_registry.h"

namespace {

const bool registered = vx::register_window<win_shuru>("win_shuru");

} // namespace

win_shuru::win_shuru()
    : window(
          {.type = vx::window_type::response, .title = "输入", .place = {0, 0, 1403, 548}, .centred = true})
{
    st_1.set_position(27, 36);
    st_1.set_size(1326, 72);

    sle_1.set_position(27, 148);
    sle_1.set_size(1326, 108);
    sle_1.set_border(vx::border_style::lowered);
    sle_1.set_tab_order(10);

    cb_1.set_position(219, 312);
    cb_1.set_size(361, 112);
    cb_1.set_text("确认[&O]");
    cb_1.set_default(true);
    cb_1.set_tab_order(20);

    cb_2.set_position(791, 312);
    cb_2.set_size(361, 112);
    cb_2.set_text("退出[&Q]");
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
