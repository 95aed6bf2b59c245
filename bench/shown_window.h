#pragma once

#include <QString>

class QWidget;

namespace bench {

/// The visible top-level widget that shows the window of that class, or null; one closed before may
/// not be gone yet.
QWidget* shown_window(const QString& class_name);

/// The widget of that name in the window of that class; throws std::runtime_error where there is none.
QWidget* widget_in(const QString& class_name, const QString& name);

/// Paints the window of that class, after the events that are waiting.
void repaint_window(const QString& class_name);

} // namespace bench
