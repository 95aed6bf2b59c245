#pragma once

#include "runtime/ui/control.h"

namespace vx {

/// A push button. A "&" in its text marks its access key ("确认[&O]", "&Q确认"): Alt with that letter
/// clicks it at once, in the active window (of two sheets with the same letter, only the active one
/// answers). Enter clicks the window's default button, wherever the focus is, when the focused control
/// does not take Enter itself; a focused button that is not the default ignores Enter. Space clicks a
/// focused button.
class command_button : public control {
public:
    command_button(control_host& host, QString name);

    QString text() const override;
    void set_text(const QString& text) override;
    bool is_default() const { return default_; }
    void set_default(bool is_default);
    /// Escape clicks the cancel button.
    bool is_cancel() const { return cancel_; }
    void set_cancel(bool is_cancel) { cancel_ = is_cancel; }

    virtual void clicked() {}

protected:
    command_button(control_host& host, QString name, QWidget* button);
    QChar access_key() const override;
    void press() override;

private:
    bool default_ = false;
    bool cancel_ = false;
};

} // namespace vx
