#pragma once

#include "app/shell/frame_paint.h"
#include "app/shell/function_list.h"
#include "furniture/qor_biaoti.h"
#include "furniture/uo_stat.h"
#include "furniture/uo_wallpaper.h"
#include "furniture/wallpaper_client.h"
#include "runtime/paint/printing.h"
#include "runtime/ui/window_registry.h"

#include <memory>

/// The main frame, an MDI frame: the organisation's banner across the top, the function list down the
/// left, the status bar along the bottom and the wallpaper behind the sheets. Whenever it closes, by
/// its close box, by 退出系统 or after a run-time error, it offers to back the books up.
class win_main : public vx::window, public desk::wallpaper_frame {
public:
    win_main();

    void open() override;
    void resize(int sizetype, int newwidth, int newheight) override;
    void close() override;
    /// Draws the wallpaper again over the whole client area; nothing before open or after close.
    void paint(long hdc) override;

    wallpaper_client mdi_1{*this, "mdi_1"};
    qor_biaoti biaoti{*this, "biaoti"};
    uo_stat zhuangtai{*this, "zhuangtai"};
    desk::function_list gongneng{*this, "gongneng"};

private:
    std::unique_ptr<uo_wallpaper> back;
    // The status bar says where the next print goes, asked again after every print.
    vx::print_watch printing{[this](const QString& next) { zhuangtai.settishi("打印到: " + next); }};
};
