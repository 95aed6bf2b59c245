/*
 * Finds the desk's open windows by object name for the benchmarks and repaints them; widget_in and
 * repaint_window both look through shown_window, so hidden windows are passed over.
 */
#include "bench/shown_window.h"

#include <QApplication>
#include <QWidget>

#include <stdexcept>

namespace bench {

QWidget* shown_window(const QString& class_name)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && (top->objectName() == class_name || top->findChild<QWidget*>(class_name)))
            return top;
    }
    return nullptr;
}

QWidget* widget_in(const QString& class_name, const QString& name)
{
    if (QWidget* top = shown_window(class_name)) {
        if (top->objectName() == name)
            return top;
        if (QWidget* found = top->findChild<QWidget*>(name))
            return found;
    }
    throw std::runtime_error("no widget " + name.toStdString() + " in " + class_name.toStdString());
}

void repaint_window(const QString& class_name)
{
    QApplication::processEvents();
    // Waiting events may open or close windows, so the look-up comes after them.
    if (QWidget* shown = shown_window(class_name))
        shown->repaint();
}

} // namespace bench
