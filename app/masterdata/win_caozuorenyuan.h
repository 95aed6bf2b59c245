#pragma once

#include "app/masterdata/uo_caozuorenyuan.h"
#include "runtime/ui/window_registry.h"

/// The window of the operators, beside the main frame; the list's 退出 closes it.
class win_caozuorenyuan : public vx::window {
public:
    win_caozuorenyuan();

    void resize(int sizetype, int newwidth, int newheight) override;

    desk::uo_caozuorenyuan uo{*this, "uo"};
};
