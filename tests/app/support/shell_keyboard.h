#pragma once

#include "runtime/ui/window.h"

#include <QString>

/// Gives the keyboard to a window, as the window manager of a desktop does when a dialog opens over
/// it or a message box over it closes; without a window manager the keys would go on to the window
/// that had them before. Fails the test where the window does not get the keyboard.
void take_keyboard(vx::window& shown);

/// Expects the box, presses Alt with `letter` in `shown`, which shows it, answers it with `button`,
/// and gives the keyboard back to `shown`.
void answer_box_of(vx::window& shown, char letter, const QString& title, const QString& text, int button = 1);

/// Signs in with `typed` as the chosen operator's password in the sign-in or authorisation window
/// `shown`, which refuses it: checks that the cursor is back in the password with `typed` selected.
void refused_password(vx::window& shown, const QString& typed);
