#pragma once

#include "app/shell/denglu_form.h"
#include "furniture/qor_biaoti.h"
#include "layout/controls/acting_button.h"
#include "runtime/ui/line.h"
#include "runtime/ui/window_registry.h"

/// The sign-in (denglu, "log in"): the first window an operator sees. A correct operator and password
/// fill the operator's globals, open the main frame and close the sign-in; leaving it without signing
/// in ends the program. It needs no mouse: Down or the typed code picks the operator, Enter moves on
/// to the password, Enter to 确认, and Enter presses it.
class win_denglu : public vx::window {
public:
    win_denglu();

    void open() override;

    qor_biaoti dw_1{*this, "dw_1"};
    desk::denglu_form denglu{*this, "denglu", false};
    desk::confirm_button qr{*this, "qr", [this] { confirm(); }};
    acting_button<vx::picture_button> pb_1{*this, "pb_1", [this] { leave(); }};
    vx::line ln_1{*this, "ln_1"};
    vx::line ln_2{*this, "ln_2"};

private:
    void confirm();
    void leave();
};
