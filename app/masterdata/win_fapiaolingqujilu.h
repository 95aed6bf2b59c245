#pragma once

#include "app/masterdata/uo_fapiaolingqujilu.h"
#include "runtime/ui/window_registry.h"

/// The window of the invoice-book register, beside the main frame; its bar's 退出 closes it.
class win_fapiaolingqujilu : public vx::window {
public:
    win_fapiaolingqujilu();

    void resize(int sizetype, int newwidth, int newheight) override;

    desk::uo_fapiaolingqujilu uo{*this, "uo"};
};
