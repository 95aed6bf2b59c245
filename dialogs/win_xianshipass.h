#pragma once

#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/window_registry.h"

/// The text display window (xianshi, "show"): shows the text it is opened with in one line, to be
/// read, selected and copied. It answers nothing, whatever is typed there; only the close box and
/// Alt+F4 close it. Registered under its class name.
///
///     vx::open_with_parm("win_xianshipass", text);
class win_xianshipass : public vx::window {
public:
    win_xianshipass();

    void open() override;

private:
    vx::single_line_edit sle_1{*this, "sle_1"};
};
