/*
 * Shows the charge items in a grid with six command buttons below it, and finds an item by its
 * code. The bar sends each button's code to command(), which works on the grid's rows, saves them,
 * starts the search or closes the window. The search runs over the rows already in the grid and
 * sends no query.
 */
#include "app/masterdata/win_shoufeixiangmu.h"

#include "app/common/save.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/window_registry.h"

namespace {

const bool registered = vx::register_window<win_shoufeixiangmu>("win_shoufeixiangmu");

const desk::bar_button item_buttons[] = {
    desk::placed_button("pb_6", "C", "查找", "hchazhao.gif", 1143, 40),
    desk::placed_button("pb_5", "T", "退出", "htuichu.gif", 1893, 30),
    desk::placed_button("pb_4", "X", "刷新", "hshuaxin.gif", 1518, 20),
    desk::placed_button("pb_3", "B", "保存", "hbaocun.gif", 768, 30),
    desk::placed_button("pb_2", "S", "删除", "hshanchu.gif", 393, 20),
    desk::placed_button("pb_1", "Z", "增加", "Hzengjia.gif", 18, 20),
};

} // namespace

win_shoufeixiangmu::win_shoufeixiangmu()
    : window({.type = vx::window_type::response,
              .title = "收费项目",
              .place = {0, 0, 2272, 1440},
              .centred = true}),
      buttons(*this, "buttons", item_buttons, [this](const QString& code) { command(code); })
{
    buttons.set_position(0, 1192);
    buttons.set_size(2272, 108);
    buttons.set_border(vx::border_style::none);
    buttons.set_background_colour(vx::colours::button_face);
    buttons.set_tab_order(20);
    for (std::size_t index = 0; index < buttons.button_count(); ++index)
        buttons.button(index).set_font({.points = 12, .face = "Arial"});
    dw_1.set_position(0, 0);
    dw_1.set_size(2263, 1144);
    dw_1.set_tab_order(10);
}

// The save's failure carries the title "提示", so the shared routine shows it with the information
// icon instead of the stop sign.
void win_shoufeixiangmu::command(const QString& code)
{
    if (code == "Z") {
        static_cast<void>(dw_1.add_row(u"收费代码"));
    } else if (code == "S") {
        dw_1.delete_current_row("您确认要删除当前选择收费项目吗?");
    } else if (code == "B") {
        (void)desk::save(vx::sqlca,
                         {{[&] { return dw_1.update() == 1; }, "您在保存收费项目时出现错误!", "提示"}});
    } else if (code == "C") {
        find();
    } else if (code == "X") {
        dw_1.retrieve();
    } else if (code == "T") {
        vx::close_window(*this);
    }
}

// The code typed is only compared: a quote in it is a character of the code sought.
void win_shoufeixiangmu::find()
{
    // The loop ends at an empty input, at a hit or when the operator declines; a miss answered
    // with 是 asks for another code.
    for (;;) {
        vx::open_with_parm("win_shuru", "请输入收费代码:");
        // The typed code comes back through the shared message object, so it is copied out before
        // another window is opened.
        const QString code = vx::the_message().text;
        if (code.isEmpty())
            return;
        // The whole text has to match: "12" does not find an item coded "120". Row 0 means that
        // there is none.
        if (const int row = dw_1.find_literal(u"收费代码", code); row > 0) {
            dw_1.scroll_to_row(row);
            return;
        }
        if (vx::message_box("提示", "系统没有查找到该收费项目,是否继续查找?", vx::box_icon::question,
                            vx::box_buttons::yes_no) != 1)
            return;
    }
}
