/*
 * Checks a name and password in the same kind of form as the sign-in, but hands the verdict to the
 * window's opener as a return value. Only an accepted pair reaches close_with_return; after any
 * other answer the window stays open for another try.
 */
#include "app/shell/win_shouquan.h"

#include "app/shell/frame_paint.h"

namespace {

const bool registered = vx::register_window<win_shouquan>("win_shouquan");

} // namespace

win_shouquan::win_shouquan()
    : window({.type = vx::window_type::response,
              .title = "授权",
              .place = {0, 0, 1097, 620},
              .background = vx::colours::pale_green,
              .centred = true})
{
    denglu.set_position(32, 28);
    denglu.set_size(1024, 316);
    denglu.set_tab_order(10);
    for (auto [button, x, words, picture, tab_order] :
         {std::tuple<vx::picture_button*, int, const char*, const char*, int>{
              &qr, 137, "&Q授权", "D:\\vennox\\PICTURE\\hqueren.gif", 20},
          {&pb_1, 603, "&T退出", "D:\\vennox\\PICTURE\\htuichu.gif", 30}}) {
        button->set_position(x, 388);
        button->set_size(347, 108);
        button->set_text(words);
        button->set_picture_name(picture);
        button->set_font({.points = 12});
        button->set_tab_order(tab_order);
    }
}

void win_shouquan::confirm()
{
    // Only the answer is read and the row is dropped: passing it to desk::sign_in would replace
    // the cashier in the globals.
    if (denglu.check().answer != desk::sign_in_answer::accepted)
        return;
    desk::paint_main_frame();
    vx::close_with_return(*this, "true");
}
