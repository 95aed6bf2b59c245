#include "app/shell/function_list.h"

#include "app/common/globals.h"
#include "app/shell/frame_paint.h"
#include "app/shell/function_rights.h"
#include "runtime/ui/window_registry.h"

#include <array>

namespace desk {

namespace {

enum class opening {
    nothing,     ///< the rule between the daily work and the rest
    sheet,       ///< a sheet of the frame
    own,         ///< a window of its own beside the frame; the call returns at once
    modal,       ///< the call returns once it has closed
    close_frame, ///< 退出系统
};

/// A row of the list and what a click on it does.
struct function_entry {
    const char* xiangmu;
    const char* bz;     ///< the rights that see it: "01" administrators, "0102" everybody
    const char* window; ///< class name
    opening how;
    bool paint_after; ///< the frame's wallpaper is drawn again once the call returns
};

constexpr std::array functions = {
    function_entry{"前台收费", "0102", "win_menzhenshoufei", opening::sheet, false},
    function_entry{"收费情况", "0102", "win_shoufeiqingkuang", opening::sheet, false},
    function_entry{"每日结帐", "0102", "win_meirijiezhang", opening::sheet, false},
    function_entry{"每月结帐", "0102", "win_meiyuejiezhang", opening::sheet, false},
    function_entry{"每年结帐", "0102", "win_meinianjiezhang", opening::sheet, false},
    function_entry{"========", "0102", "", opening::nothing, false},
    function_entry{"领取发票", "01", "win_fapiaolingqujilu", opening::own, true},
    function_entry{"收费项目", "01", "win_shoufeixiangmu", opening::modal, true},
    function_entry{"收费科室", "01", "win_keshixinxi", opening::modal, true},
    function_entry{"操作人员", "01", "win_caozuorenyuan", opening::own, true},
    function_entry{"修改口令", "0102", "win_xiugaikouling", opening::modal, false},
    function_entry{"退出系统", "0102", "", opening::close_frame, false},
};

} // namespace

void fill_function_list(vx::data_store& list)
{
    int so = 0;
    for (const function_entry& entry : functions) {
        const int row = list.insert_row();
        (void)list.set_item(row, u"xiangmu", QString::fromUtf8(entry.xiangmu));
        (void)list.set_item(row, u"bz", QString::fromUtf8(entry.bz));
        (void)list.set_item(row, u"so", ++so);
    }
}

function_list::function_list(vx::control_host& host, QString name) : qor_datawindow(host, std::move(name))
{
    (void)set_dataobject(u"dw_listbutton");
}

void function_list::constructor()
{
    qor_datawindow::constructor();
    // The list's mark `row_focus` is hidden as the list is defined, so that a bare list shows no
    // marker; the desk's menu shows it before the current row alone.
    (void)modify(u"row_focus.visible='0\tif(getrow()=currentrow(),1,0)'");
    fill_function_list(store());
    (void)set_filter(function_list_filter(quanxian));
    filter();
}

void function_list::buttonclicked(int row, long actionreturncode, const vx::dwobject& dwo)
{
    qor_datawindow::buttonclicked(row, actionreturncode, dwo);
    if (dwo.name == "b_1")
        scroll_prior_page();
    else if (dwo.name == "b_2")
        scroll_next_page();
}

long function_list::clicked(int xpos, int ypos, int row, const vx::dwobject& dwo)
{
    const long answer = qor_datawindow::clicked(xpos, ypos, row, dwo);
    if (row > 0)
        open_function(get_item(row, u"xiangmu").text());
    return answer;
}

long function_list::keydown(vx::key pressed, unsigned flags)
{
    qor_datawindow::keydown(pressed, flags);
    if (pressed != vx::key::enter || get_row() <= 0)
        return 0;
    open_function(get_item(get_row(), u"xiangmu").text());
    return 1;
}

void function_list::open_function(const QString& name)
{
    for (const function_entry& entry : functions) {
        if (name != QString::fromUtf8(entry.xiangmu))
            continue;
        vx::window& frame = parent_window();
        switch (entry.how) {
        case opening::nothing:
            break;
        case opening::sheet:
            vx::open_sheet(entry.window, frame, vx::sheet_arrangement::layered);
            break;
        case opening::own:
        case opening::modal:
            vx::open_window(entry.window);
            break;
        case opening::close_frame:
            vx::close_window(frame);
            break;
        }
        if (entry.paint_after)
            paint_main_frame();
        return;
    }
}

} // namespace desk
