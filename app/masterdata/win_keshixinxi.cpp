/*
 * Shows the departments in a grid with a row of four command buttons below it. A pressed button's
 * code arrives in command(), which adds or deletes rows in the grid, saves them through the shared
 * save routine or closes the window. Rows added or deleted reach the database only with the save.
 */
#include "app/masterdata/win_keshixinxi.h"

#include "app/common/save.h"
#include "app/shell/frame_paint.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/window_registry.h"

namespace {

const bool registered = vx::register_window<win_keshixinxi>("win_keshixinxi");

const desk::bar_button department_buttons[] = {
    desk::placed_button("pb_4", "T", "&T退出", "htuichu.gif", 1221, 20),
    desk::placed_button("pb_3", "B", "&B保存", "hbaocun.gif", 837, 30),
    desk::placed_button("pb_2", "S", "&S删除", "hshanchu.gif", 453, 20),
    desk::placed_button("pb_1", "Z", "&Z增加", "Hzengjia.gif", 69, 20),
};

} // namespace

win_keshixinxi::win_keshixinxi()
    : window({.type = vx::window_type::response,
              .title = "科室信息",
              .place = {0, 0, 1669, 912},
              .background = vx::colours::pale_green,
              .centred = true}),
      buttons(*this, "buttons", department_buttons, [this](const QString& code) { command(code); })
{
    // The grid ends at 660, so the bar at 688 leaves a gap of 28 units and itself ends at 796.
    buttons.set_position(0, 688);
    buttons.set_size(1669, 108);
    buttons.set_border(vx::border_style::none);
    buttons.set_tab_order(20);
    dw_1.set_position(0, 0);
    dw_1.set_size(1650, 660);
    dw_1.set_tab_order(10);
}

void win_keshixinxi::move(int xpos, int ypos)
{
    window::move(xpos, ypos);
    // The frame is painted after the base class has handled the move, when the window already
    // stands at its new place.
    desk::paint_main_frame();
}

void win_keshixinxi::command(const QString& code)
{
    if (code == "Z") {
        static_cast<void>(dw_1.add_row(u"科室代码"));
    } else if (code == "S") {
        dw_1.delete_current_row("您确认要删除当前选择的科室信息吗?");
    } else if (code == "B") {
        (void)desk::save(vx::sqlca, {{[&] { return dw_1.update() == 1; }, "您在保存科室信息时出现错误!"}});
    } else if (code == "T") {
        vx::close_window(*this);
    }
}
