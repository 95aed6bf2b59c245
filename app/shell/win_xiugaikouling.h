#pragma once

#include "app/shell/denglu_form.h"
#include "layout/controls/acting_button.h"
#include "runtime/ui/group_box.h"
#include "runtime/ui/picture_button.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/static_text.h"
#include "runtime/ui/window_registry.h"

/// The change of the signed-in operator's own password (xiugai kouling, "change password"): the
/// current password, checked against the one signed in with, and the new one typed twice. Only the
/// new password's hash is stored; the window stays open after a change, failed or saved. Typed top
/// to bottom as the sign-in is: Enter moves from field to field and on to 确认, where it confirms.
class win_xiugaikouling : public vx::window {
public:
    win_xiugaikouling();

private:
    /// A password field whose Enter moves on as Tab does.
    class password_field : public vx::single_line_edit {
    public:
        using single_line_edit::single_line_edit;
        long keydown(vx::key pressed, unsigned flags) override;
    };

    void confirm();

    vx::group_box gb_1{*this, "gb_1"};
    vx::static_text st_1{*this, "st_1"};
    password_field sle_1{*this, "sle_1"};
    vx::static_text st_2{*this, "st_2"};
    password_field sle_2{*this, "sle_2"};
    vx::static_text st_3{*this, "st_3"};
    password_field sle_3{*this, "sle_3"};
    desk::confirm_button pb_1{*this, "pb_1", [this] { confirm(); }};
    acting_button<vx::picture_button> pb_2{*this, "pb_2", [this] { vx::close_window(*this); }};
};
