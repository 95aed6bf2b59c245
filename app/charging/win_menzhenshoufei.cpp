#include "app/charging/win_menzhenshoufei.h"

#include "app/charging/tell.h"
#include "runtime/ui/window_registry.h"

namespace desk {

namespace {

const bool registered = register_window<win_menzhenshoufei>("win_menzhenshoufei");

} // namespace

win_menzhenshoufei::win_menzhenshoufei()
    : window({.title = "收费", .place = {0, 0, 3141, 2020}, .control_menu = false, .centred = true})
{
    // The panel takes the client area at the first resize; made at its own larger size, it would widen
    // the window beyond the frame's room for sheets.
    uo.set_size(0, 0);
    uo.set_tab_order(50);
}

void win_menzhenshoufei::open()
{
    window::open();
    for (const char* settlement : {"win_meirijiezhang", "win_meiyuejiezhang", "win_meinianjiezhang"}) {
        if (find_window(settlement)) {
            tell({"提示", "您现在处在结账状态下，请先关闭结账窗口再收费!"});
            close_window(*this);
            return;
        }
    }
}

void win_menzhenshoufei::resize(int sizetype, int newwidth, int newheight)
{
    window::resize(sizetype, newwidth, newheight);
    uo.set_size(newwidth, newheight);
}

} // namespace desk
