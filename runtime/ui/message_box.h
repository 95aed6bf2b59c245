#pragma once

#include <QString>

namespace vx {

enum class box_icon { none, information, stop_sign, exclamation, question };

/// The buttons, in the order in which they stand and are numbered: 确定; 确定 取消; 是(&Y) 否(&N);
/// 是(&Y) 否(&N) 取消; 重试(&R) 取消; 中止(&A) 重试(&R) 忽略(&I).
enum class box_buttons { ok, ok_cancel, yes_no, yes_no_cancel, retry_cancel, abort_retry_ignore };

/// Shows a modal message box over the active window and answers the number of the button pressed,
/// from 1. `default_button` (from 1) is the one that Enter presses. Escape and the close box answer
/// the 取消 button where there is one, the only button of an OK box, and are refused otherwise.
int message_box(const QString& title, const QString& text, box_icon icon = box_icon::information,
                box_buttons buttons = box_buttons::ok, int default_button = 1);

} // namespace vx
