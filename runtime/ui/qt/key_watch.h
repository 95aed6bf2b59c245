#pragma once

#include "runtime/ui/key.h"

class QWidget;

namespace vx::qt {

/// Watches every key and focus change of the application for the desk's rules:
///  - a key goes first to the focused control's `keydown`, which may take it;
///  - Alt with a letter presses, at once, the control with that access key in the window that has
///    the focus (a sheet before its frame), and in a message box the letter alone does;
///  - Tab and Shift+Tab go through the window's tab stops (qt/tab_stops.h);
///  - Enter clicks the window's default button, after an edit has finished, and a focused button
///    only where it is that default; Space and the access key press a focused button;
///    Escape clicks the cancel button;
///  - focus changes raise `getfocus`, `losefocus` and an edit's `modified`.
void install_key_watch();

/// Delivers a key to a widget as if typed, through the same rules. Answers whether it was taken.
bool send_key(QWidget& to, key pressed, unsigned flags);

} // namespace vx::qt
