#pragma once

#include "app/shell/sign_in.h"
#include "runtime/ui/datawindow.h"
#include "runtime/ui/picture_button.h"

#include <functional>

namespace desk {

/// The sign-in form (dw_denglu) as the login and the authorisation windows hold it: an operator
/// picked from the drop-down of operators, who is held by code, and the typed password. Enter moves
/// on as Tab does, and a refused entry or a database error shows no box of the runtime's.
class denglu_form : public vx::datawindow {
public:
    /// `administrators_only` keeps the drop-down to the operators with the right "01".
    denglu_form(vx::control_host& host, QString name, bool administrators_only);

    /// Reads the operators and makes the one empty row.
    void constructor() override;
    /// Takes the text being typed, then checks the chosen operator and the typed password against
    /// the operators as read when the form was prepared, saying what is wrong and putting the cursor
    /// into that field with its text selected.
    sign_in_check check();
    /// The operators of the drop-down.
    const vx::data_store& operators();

    long keydown(vx::key pressed, unsigned flags) override;
    /// Notes that the password has been typed into, so that one typed and emptied is the empty text
    /// rather than none.
    void editchanged(int row, const vx::dwobject& dwo, const QString& data) override;

private:
    /// Says what is wrong and puts the cursor into that field.
    void refuse(QStringView column, const QString& notice);

    bool administrators_only_;
    bool password_typed_ = false;
};

/// The confirm button of the sign-in windows, which is the window's default button only while it
/// has the focus, so that Enter presses it only then.
class confirm_button : public vx::picture_button {
public:
    confirm_button(vx::control_host& host, QString name, std::function<void()> act);

    void clicked() override;
    void getfocus() override;
    void losefocus() override;

private:
    std::function<void()> act_;
};

} // namespace desk
