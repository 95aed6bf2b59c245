/*
 * Builds the main frame, fits its parts to the window's size and offers a backup on closing. The
 * constructor sets starting places, and resize then derives the real ones from the heights of the
 * banner and the status bar. The wallpaper object lives from open to close, and paint passes to it
 * whatever has to be drawn again.
 */
#include "app/shell/win_main.h"

#include "app/common/globals.h"
#include "app/shell/books_backup.h"
#include "app/shell/fc_centerwin.h"
#include "app/shell/frame_paint.h"
#include "runtime/core/clock.h"
#include "runtime/paint/printing.h"
#include "runtime/ui/message_box.h"

namespace {

const bool registered = vx::register_window<win_main>("win_main");

} // namespace

win_main::win_main()
    : window({.type = vx::window_type::mdi_frame,
              .title = "HollinBrannock管理系统版本1.0",
              .place = {0, 0, 4059, 2908},
              .minimise_box = true,
              .maximise_box = true,
              .resizable = true})
{
    mdi_1.set_background_colour(vx::colours::workspace);
    biaoti.setbiaoti(danweimingcheng + "Brannock管理系统");
    zhuangtai.set_position(0, 1144);
    zhuangtai.settishi("打印到: " + vx::next_print_place());
    gongneng.set_position(0, 156);
    gongneng.set_size(571, 700);
    // The list is the frame's one place for the keyboard: it has it when the frame opens.
    gongneng.set_tab_order(10);
}

void win_main::open()
{
    back = std::make_unique<uo_wallpaper>();
    back->setwindow(mdi_1);
    back->setwallpaper(true);
    desk::fc_centerwin(*this);
}

void win_main::resize(int sizetype, int newwidth, int newheight)
{
    window::resize(sizetype, newwidth, newheight);
    biaoti.set_width(newwidth);
    gongneng.set_y(biaoti.height());
    // The list takes what the two bars leave: with a height of 2000, a banner of 156 and a status
    // bar of 84 it gets 1760 and ends at 1916, where the status bar starts.
    gongneng.set_height(newheight - biaoti.height() - zhuangtai.height());
    zhuangtai.set_y(newheight - zhuangtai.height());
    zhuangtai.set_width(newwidth);
    mdi_1.set_position(gongneng.width(), biaoti.height());
    // Reads back the position and height set just above, so the list has to be sized before the
    // client area.
    mdi_1.set_size(newwidth - mdi_1.x(), gongneng.height());
}

void win_main::close()
{
    window::close();
    if (vx::message_box("提示", desk::backup_question(vx::today()), vx::box_icon::question,
                        vx::box_buttons::yes_no) == 1) {
        // A failed backup has two notices, since damage found in the books calls for a different
        // one than a copy that merely could not be made.
        if (desk::back_up_books(vx::sqlca))
            vx::message_box("提示", "Brannock管理系统数据库备份成功!");
        else if (vx::sqlca.damage_found())
            vx::message_box("错误", desk::damaged_backup_notice, vx::box_icon::stop_sign);
        else
            vx::message_box("错误", "您在备份Brannock管理系统数据库时出现错误!", vx::box_icon::stop_sign);
    }
    back.reset();
}

void win_main::paint(long /*hdc*/)
{
    if (back)
        back->ue_paint();
}
