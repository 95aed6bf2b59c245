#pragma once

#include <QPointer>
#include <QWidget>

namespace vx::qt {

/// Makes a top-level widget the active window at once, which gives the focus back to its focus
/// widget: the control that had it, or where a handler has put it meanwhile. The platform is asked
/// too, but it answers only later, and not at all for a window that has just been hidden: keys typed
/// in the meantime would go to the window that has gone.
void activate(QWidget& top);

/// Where the active window is hidden (it has just closed), hands activation to `successor` when that
/// is shown. False where nothing needed doing.
bool activate_after_hidden(QWidget* successor);

/// Remembers the active window while a modal dialog runs and, once the dialog has closed, makes it
/// active again where the activation lingers on the hidden dialog.
class activation_return {
public:
    activation_return();
    ~activation_return();
    activation_return(const activation_return&) = delete;
    activation_return& operator=(const activation_return&) = delete;

private:
    QPointer<QWidget> before_;
};

} // namespace vx::qt
