/*
 * Hands activation over when the active window is hidden; activation_return notes that window when
 * made and calls activate_after_hidden when destroyed.
 */
#include "runtime/ui/qt/activation.h"

#include <QApplication>
#include <QGuiApplication>

namespace vx::qt {

void activate(QWidget& top)
{
    if (QGuiApplication::platformName() != "offscreen")
        top.raise();
    top.activateWindow();
    QApplication::setActiveWindow(&top);
}

bool activate_after_hidden(QWidget* successor)
{
    const QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible())
        return false;
    if (!successor || !successor->isVisible())
        return false;
    activate(*successor->window());
    return true;
}

activation_return::activation_return() : before_(QApplication::activeWindow()) {}

activation_return::~activation_return()
{
    // A widget destroyed in the meantime reads as null from the QPointer, and nothing is
    // activated.
    activate_after_hidden(before_);
}

} // namespace vx::qt
