#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace vx::test {

/// Keys go to the widget that has the focus, as a keyboard's would.

/// Types text: plain ASCII key by key, everything else as an input method commits it.
void type(const QString& text);
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
/// Alt with the letter.
void press_access_key(char letter);
/// Clicks the left mouse button in the middle of a widget.
void click(QWidget* widget);

} // namespace vx::test
