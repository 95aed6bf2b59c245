#pragma once

#include "runtime/ui/key.h"

class QWidget;

namespace vx::qt {

/// Watches every key and focus change of the application for the desk's rules:
///  - a key goes first to the focused control's `keydown`, which may take it;
///  - Alt with a letter presses, at once, the control with that access key in the window that has
///    the focus (a sheet before its frame), and in a message box the letter alone does;
///  - Tab and Shift+Tab go through the window's tab stops (qt/tab_stops.h);
///  - F6 moves the keyboard from a sheet to its frame's first tab stop (the desk's function list),
///    and from the frame back to the sheet in front, to the control that had it last there;
///  - Enter clicks the window's default button, after an edit has finished, and a focused button
///    only where it is that default; Space and the access key press a focused button;
///    Escape clicks the cancel button;
///  - focus changes raise `getfocus`, `losefocus` and an edit's `modified`;
///  - an Enter right after the focus moved on by itself, with nothing typed in between, is taken
///    and does nothing: it ends a field that has already ended (move_on_by_itself);
///  - keys in a dialog or popup of the toolkit's own, opened over a window (a file dialog, a
///    list's drop-down), are that dialog's: the window's tab stops, access letters and default
///    button are the window's alone.
void install_key_watch();

/// Moves the focus on from `from` as Tab does, without a key of its own, as a mask that fills
/// moves on. The cashier ends every field with Enter, so the Enter that follows must not move a
/// second time and carry the next text into the field after; a key answered on the way (a notice
/// that the move raised) ends that.
void move_on_by_itself(QWidget& from);

/// Delivers a key to a widget as if typed, through the same rules. Answers whether it was taken.
bool send_key(QWidget& to, key pressed, unsigned flags);

} // namespace vx::qt
