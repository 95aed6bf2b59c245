#pragma once

#include "layout/controls/acting_button.h"
#include "runtime/ui/command_button.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/static_text.h"
#include "runtime/ui/window_registry.h"

/// The one-line input dialog (shuru, "input"): shows the prompt it is opened with and answers the
/// line the user typed.
///
///     vx::open_with_parm("win_shuru", "请输入收费代码:");
///     const QString code = vx::the_message().text; // empty: the user left without an answer
///
/// Confirm answers the line exactly as typed, blanks included, and refuses an empty line without a
/// word; exit, the close box and Alt+F4 answer nothing. Registered under its class name.
class win_shuru : public vx::window {
public:
    win_shuru();

    void open() override;

private:
    void confirm();

    vx::static_text st_1{*this, "st_1"};
    vx::single_line_edit sle_1{*this, "sle_1"};
    acting_button<vx::command_button> cb_1{*this, "cb_1", [this] { confirm(); }};
    acting_button<vx::command_button> cb_2{*this, "cb_2", [this] { vx::close_window(*this); }};
};
