#pragma once

#include "app/common/desk.h"
#include "runtime/ui/command_button.h"
#include "runtime/ui/line.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/static_text.h"
#include "runtime/ui/window.h"

namespace desk {

/// The change for an amount received against the amount due, exactly: 50 − 35.3 is 14.7. A text that
/// is no number counts as 0.
QString change_for(const QString& received, const QString& due);

/// The payment dialog (收费): shows the amount due, takes the amount received and shows the change.
/// Opened with the amount due as its text; answers "1" to charge and "0" to drop the form. Esc, in
/// any of its fields, closes it without an answer, and the form stays as typed.
class win_shoufei : public window {
public:
    win_shoufei();

    void open() override;

private:
    /// Esc closes the dialog from whichever control has the focus.
    template <class Control>
    struct escapable : Control {
        using Control::Control;
        long keydown(key pressed, unsigned flags) override;
    };
    /// The amount received: once typed, it shows the change and hands the focus to the first button.
    struct received_edit : escapable<single_line_edit> {
        using escapable::escapable;
        void modified() override;
    };
    /// A button that closes the dialog with its answer.
    struct answer_button : escapable<command_button> {
        answer_button(control_host& host, QString name, QString answer);
        void clicked() override;
        QString answer;
    };

    static_text st_1{*this, "st_1"};
    received_edit em_1{*this, "em_1"};
    static_text st_3{*this, "st_3"};
    single_line_edit em_2{*this, "em_2"};
    static_text st_2{*this, "st_2"};
    single_line_edit em_3{*this, "em_3"};
    line ln_1{*this, "ln_1"};
    answer_button cb_1{*this, "cb_1", "1"};
    answer_button cb_2{*this, "cb_2", "0"};
};

} // namespace desk
