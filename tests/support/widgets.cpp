/*
 * Finds widgets by name, reports the focus and drives Qt's event queue for tests. Closing all
 * windows builds on settling, so that deletions already queued are done before the remaining
 * windows are destroyed.
 */
#include "tests/support/widgets.h"

#include "runtime/ui/control.h"
#include "runtime/ui/qt/run_state.h"
#include "runtime/ui/qt/windows.h"

#include <QApplication>
#include <QTest>

namespace vx::test {

// With no match in the active window, the first visible one found is kept.
QWidget* find_widget(const QString& name)
{
    QWidget* found = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() != name || !widget->isVisible())
            continue;
        // Of two with the same name, the one in the active window.
        if (!found || widget->window() == QApplication::activeWindow())
            found = widget;
    }
    return found;
}

QString focused_control()
{
    const control* focused = control::owner_of(QApplication::focusWidget());
    return focused ? focused->name() : QString();
}

void wait_until_active(vx::window& shown)
{
    // Activation belongs to top-level windows, so the wait is on the client's window(), not the
    // client itself.
    QWidget* top = window_registry::client(shown)->window();
    EXPECT_TRUE(QTest::qWaitForWindowActive(top))
        << shown.class_name().toStdString() << " did not become active";
}

void settle()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions waiting, so they are sent explicitly, and second,
    // because handlers run above may have called deleteLater().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void close_all_windows()
{
    settle();
    qt::destroy_all_windows();
}

} // namespace vx::test
