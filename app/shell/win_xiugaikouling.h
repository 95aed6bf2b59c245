#pragma once

#include "layout/controls/acting_button.h"
#include "runtime/ui/group_box.h"
#include "runtime/ui/picture_button.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/static_text.h"
#include "runtime/ui/window_registry.h"

/// The change of the signed-in operator's own password (xiugai kouling, "change password"): the
/// current password, checked against the one signed in with, and the new one typed twice. Only the
/// new password's hash is stored; the window stays open after a change, failed or saved.
class win_xiugaikouling : public vx::window {
public:
    win_xiugaikouling();

private:
    void confirm();

    vx::group_box gb_1{*this, "gb_1"};
    vx::static_text st_1{*this, "st_1"};
    vx::single_line_edit sle_1{*this, "sle_1"};
    vx::static_text st_2{*this, "st_2"};
    vx::single_line_edit sle_2{*this, "sle_2"};
    vx::static_text st_3{*this, "st_3"};
    vx::single_line_edit sle_3{*this, "sle_3"};
    acting_button<vx::picture_button> pb_1{*this, "pb_1", [this] { confirm(); }};
    acting_button<vx::picture_button> pb_2{*this, "pb_2", [this] { vx::close_window(*this); }};
};
