/*
 * Lays out the sign-in window and turns an accepted answer of its form into a signed-in operator.
 * Confirming runs from the form's check through desk::sign_in, which fills the globals, to the
 * main frame and its status bar; leaving closes the frame as well as this window.
 */
#include "app/shell/win_denglu.h"

#include "app/common/globals.h"
#include "app/shell/frame_paint.h"
#include "app/shell/win_main.h"
#include "furniture/object_modify.h"

namespace {

const bool registered = vx::register_window<win_denglu>("win_denglu");

} // namespace

win_denglu::win_denglu()
    : window({.type = vx::window_type::response,
              .title = "登录",
              .place = {0, 0, 1586, 664},
              .background = vx::colours::pale_green,
              .centred = true})
{
    dw_1.set_position(0, 400);
    dw_1.set_size(1536, 156);
    // The banner only shows the caption: Tab goes round the form and the two buttons.
    dw_1.set_tab_order(0);
    dw_1.set_border(vx::border_style::none);
    dw_1.setbiaoti("Brannock管理系统");

    denglu.set_position(32, 28);
    denglu.set_size(1024, 316);
    denglu.set_tab_order(10);

    // The two buttons are of different classes, so the table holds them as pointers to their
    // common base and one loop can set both.
    for (auto [button, y, words, picture, tab_order] :
         {std::tuple<vx::picture_button*, int, const char*, const char*, int>{
              &qr, 44, "&Q确认", "D:\\vennox\\PICTURE\\hqueren.gif", 20},
          {&pb_1, 200, "&T退出", "D:\\vennox\\PICTURE\\htuichu.gif", 30}}) {
        button->set_position(1138, y);
        button->set_size(347, 108);
        button->set_text(words);
        button->set_picture_name(picture);
        button->set_font({.points = 12});
        button->set_tab_order(tab_order);
    }

    // The grey line lies at 368 and is 4 thick, so the white one at 372 touches it and the pair
    // reads as one engraved groove.
    ln_1.set_ends(0, 368, 1536, 368);
    ln_1.set_thickness(4);
    ln_1.set_line_colour(vx::rgb(192, 192, 192));
    ln_2.set_ends(0, 372, 1536, 372);
    ln_2.set_thickness(4);
    ln_2.set_line_colour(vx::colours::white);
}

void win_denglu::open()
{
    dw_1.set_width(client_size().width);
}

void win_denglu::confirm()
{
    const desk::sign_in_check checked = denglu.check();
    if (checked.answer != desk::sign_in_answer::accepted)
        return;
    // The globals come first: the status bar text below is built from shoufeirenyuan.
    desk::sign_in(denglu.operators(), checked.row);
    // A frame that is already open is kept and only relabelled with the new operator's name.
    auto* frame = vx::find_window<win_main>();
    if (!frame)
        frame = vx::open_window<win_main>();
    if (frame)
        set_object_text(frame->zhuangtai, "xingming", "登录:" + shoufeirenyuan);
    desk::paint_main_frame();
    vx::close_window(*this);
}

void win_denglu::leave()
{
    vx::close_window(*this);
    if (vx::window* frame = vx::find_window<win_main>())
        vx::close_window(*frame);
}
