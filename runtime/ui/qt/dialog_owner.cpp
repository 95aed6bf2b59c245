/*
 * Tries the sources of a dialog's parent in order and takes the first that answers.
 */
#include "runtime/ui/qt/dialog_owner.h"

#include "runtime/ui/qt/windows.h"

#include <QApplication>
#include <QWidget>

namespace vx::qt {

QWidget* dialog_owner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // A closed active window ends the search with null.
    if (window* active = active_window())
        return active->is_open() ? window_registry::client(*active)->window() : nullptr;
    return QApplication::activeWindow();
}

} // namespace vx::qt
