/*
 * Registers the three settlement sheets by window name and keeps a sheet from staying open beside
 * the charging window. The kinds differ in title, tab order and panel type, while opening and
 * resizing are shared by the base.
 */
#include "app/settlement/settlement_sheet.h"

#include "app/common/questions.h"
#include "runtime/ui/window_registry.h"

namespace desk {

namespace {

// Initialising the constant performs the registration at program start, so that the sheet can
// later be opened by name.
const bool daily_registered = register_window<win_meirijiezhang>("win_meirijiezhang");
const bool monthly_registered = register_window<win_meiyuejiezhang>("win_meiyuejiezhang");
const bool yearly_registered = register_window<win_meinianjiezhang>("win_meinianjiezhang");

} // namespace

void settlement_sheet::open()
{
    window::open();
    window* charging = find_window("win_menzhenshoufei");
    if (!charging)
        return;
    // One of the two windows is told to close on either answer; 否 closes this sheet from within
    // its own open().
    if (ask_before_destroying("您在结账的时候不能进行收费，是否关闭收费窗口?"))
        close_window(*charging);
    else
        close_window(*this);
}

void settlement_sheet::resize(int sizetype, int newwidth, int newheight)
{
    window::resize(sizetype, newwidth, newheight);
    uo_->set_size(newwidth, newheight);
}

win_meirijiezhang::win_meirijiezhang() : settlement_sheet("每日结帐", 80, panel_of<uo_meirijiezhang>{})
{
    uo().set_border(border_style::lowered);
}

win_meiyuejiezhang::win_meiyuejiezhang() : settlement_sheet("每月结帐", 80, panel_of<uo_meiyuejiezhang>{}) {}

win_meinianjiezhang::win_meinianjiezhang() : settlement_sheet("每年结帐", 60, panel_of<uo_meinianjiezhang>{})
{
}

} // namespace desk
