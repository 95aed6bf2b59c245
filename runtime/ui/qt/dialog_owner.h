#pragma once

class QWidget;

namespace vx::qt {

/// The widget that a modal dialog of the runtime (a message box, the file or printer dialog) opens
/// over: the modal dialog already up, else the active window's top-level widget, else Qt's active
/// window. Null where the active window has just closed: it lingers until it is destroyed, and would
/// take the dialog with it. The caller does not own it.
QWidget* dialog_owner();

} // namespace vx::qt
