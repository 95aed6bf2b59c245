/*
 * Lays out the password window and carries a change through in a fixed order: check the three
 * fields, store the new hash, then bring the global kouling up to date. A failed check clears just
 * the fields at fault and puts the focus on the first of them. A failed save leaves kouling as it
 * was, so the old password still counts as the current one.
 */
#include "app/shell/win_xiugaikouling.h"

#include "app/common/enter_moves_on.h"
#include "app/common/globals.h"
#include "app/common/save.h"
#include "app/shell/desk_settings.h"
#include "app/shell/first_password.h"
#include "app/shell/frame_paint.h"
#include "app/shell/password_change.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/window_registry.h"

namespace {

const bool registered = vx::register_window<win_xiugaikouling>("win_xiugaikouling");

const vx::font song{.points = 12};

} // namespace

win_xiugaikouling::win_xiugaikouling()
    : window({.type = vx::window_type::response,
              .title = "修改口令",
              .place = {0, 0, 1449, 656},
              .background = vx::colours::pale_green,
              .centred = true})
{
    vx::place(gb_1, {27, 0, 937, 536}, song);
    gb_1.set_font({.points = 12, .face = "Arial"});
    gb_1.set_background_colour(vx::colours::pale_green);
    // One row of the form, pairing a label with its field; tab orders 10 to 30 here run on into 40
    // and 50 for the buttons.
    struct field {
        vx::static_text* label;
        vx::single_line_edit* edit;
        const char* words;
        int y;
        int tab_order;
    };
    for (auto [label, edit, words, y, tab_order] :
         {field{&st_1, &sle_1, "原口令:", 92, 10}, field{&st_2, &sle_2, "新口令:", 232, 20},
          field{&st_3, &sle_3, "核  对:", 380, 30}}) {
        // The label starts 8 below the top of its field, so that its words sit level with the
        // typed text: the first row has its field at 92 and its label at 100.
        vx::place(*label, {87, y + 8, 293, 72}, song, words);
        label->set_background_colour(vx::colours::pale_green);
        vx::place(*edit, {375, y, 517, 96}, song);
        edit->set_tab_order(tab_order);
        edit->set_password(true);
        edit->set_limit(10);
        edit->set_border(vx::border_style::lowered);
    }
    struct command {
        vx::picture_button* button;
        const char* words;
        const char* picture;
        int y;
        int tab_order;
    };
    for (auto [button, words, picture, y, tab_order] :
         {command{&pb_1, "&Q确认", "D:\\vennox\\PICTURE\\hqueren.gif", 60, 40},
          command{&pb_2, "&T退出", "D:\\vennox\\PICTURE\\htuichu.gif", 228, 50}}) {
        vx::place(*button, {1024, y, 347, 108}, song, words);
        button->set_tab_order(tab_order);
        button->set_picture_name(picture);
    }
}

long win_xiugaikouling::password_field::keydown(vx::key pressed, unsigned flags)
{
    // The field handles the key first; the answer returned is that of enter_moves_on, not the base
    // class's.
    single_line_edit::keydown(pressed, flags);
    return desk::enter_moves_on(*this, pressed);
}

void win_xiugaikouling::confirm()
{
    // The current password is checked against the hash in kouling, without reading the database
    // again.
    switch (desk::check_password_change(kouling, sle_1.text(), sle_2.text(), sle_3.text())) {
    case desk::password_change_check::wrong_current:
        vx::message_box("提示", "您输入的原口令错误,请重新输入!");
        sle_1.set_text({});
        sle_1.set_focus();
        return;
    case desk::password_change_check::mismatch:
        vx::message_box("提示", "您输入的新口令再核对是无效,请重新输入!");
        sle_2.set_text({});
        sle_3.set_text({});
        sle_2.set_focus();
        return;
    case desk::password_change_check::ready:
        break;
    }
    // Declared outside the step so that the hash outlives the save and can go into kouling below.
    std::optional<QString> stored;
    if (!desk::save(vx::sqlca, {{[&] {
                                     stored = desk::write_password(vx::sqlca, renyuanbianhao, sle_2.text());
                                     // No hash means that nothing was changed, and the step
                                     // reports this as a failure.
                                     return stored.has_value();
                                 },
                                 "您在修改口令时出现错误,请再试一次!", "错误", vx::box_icon::information}}))
        return;
    vx::message_box("提示", "您的新口令已经修改成功!");
    // The window can be used again at once, and the next check compares with kouling. With the old
    // hash left there, the password just set would be refused as the current one.
    kouling = *stored;
    // Where 01 has left the first password, it no longer belongs in the settings file; a line that
    // cannot be dropped now goes at the next start.
    (void)desk::drop_dead_first_password(vx::sqlca, desk::settings_file_name);
    desk::paint_main_frame();
}
