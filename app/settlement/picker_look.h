#pragma once

#include "app/common/desk.h"
#include "runtime/ui/control.h"
#include "runtime/ui/masked_edit.h"
#include "runtime/ui/picture_button.h"
#include "runtime/ui/window.h"

namespace desk {

// The look that the two settlement pickers share: a centred modal window on the desk's pale green,
// plain controls at fixed places, every text in 宋体 12 point.

window_style picker_window(const QString& title, extent size);
/// Places a control, with its text; labels and frames take the window's green.
void place_in_picker(control& made, rect at, const QString& text = {});
/// The prompt under a picker's fields until its caller gives its own.
inline const QString picker_prompt = "请输入要结帐的时间";
/// A date field of a picker, masked for the kind code.
void prepare_date_field(masked_edit& field, rect at, int tab_order, const QString& code);
/// Places a picker's 确认 and 退出 at its right, one above the other, with their tab orders.
void place_answer_buttons(picture_button& confirm, int confirm_tab_order, picture_button& leave,
                          int leave_tab_order);

} // namespace desk
