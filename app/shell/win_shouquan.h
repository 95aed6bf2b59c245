#pragma once

#include "app/shell/denglu_form.h"
#include "layout/controls/acting_button.h"
#include "runtime/ui/window_registry.h"

/// The authorisation (shouquan, "grant"): an administrator vouches for one step that a cashier may not
/// take alone, by name and password. A correct pair answers "true"; every other way out answers
/// nothing. It writes nothing and leaves the signed-in operator as they were.
class win_shouquan : public vx::window {
public:
    win_shouquan();

    desk::denglu_form denglu{*this, "denglu", true};
    desk::confirm_button qr{*this, "qr", [this] { confirm(); }};
    acting_button<vx::picture_button> pb_1{*this, "pb_1", [this] { vx::close_window(*this); }};

private:
    void confirm();
};
