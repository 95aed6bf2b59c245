#pragma once

#include "tests/support/printers.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace vx {
class window;
}

namespace vx::test {

/// The visible widget of that objectName (a control's name, a window's class name), or null.
QWidget* find_widget(const QString& name);
template <class W = QWidget>
W* find(const QString& name)
{
    QWidget* found = find_widget(name);
    W* typed = qobject_cast<W*>(found);
    EXPECT_NE(typed, nullptr) << "no widget " << name.toStdString();
    return typed;
}

/// Waits until the window has become the active one, as the platform reports it, so that keys
/// reach its focused control.
void wait_until_active(vx::window& shown);

/// The name of the control that has the focus, or "".
QString focused_control();

/// Closes every window that is still open, without events, and destroys what waits to be destroyed.
void close_all_windows();
/// Lets Qt deliver what it has queued, and destroys closed windows, as the event loop would.
void settle();

} // namespace vx::test
