/*
 * Signs an operator in from a one-row form whose drop-down list is also what the password is
 * checked against. constructor() attaches the transaction, narrows the list and adds the row, and
 * check() relies on both list and row being there. Edits are noted along the way, because check()
 * must tell an emptied password field from an untouched one. The confirm button runs a callback
 * handed in by its owner.
 */
#include "app/shell/denglu_form.h"

#include "app/common/enter_moves_on.h"
#include "runtime/core/runtime_fault.h"
#include "runtime/ui/message_box.h"

namespace desk {

denglu_form::denglu_form(vx::control_host& host, QString name, bool administrators_only)
    : datawindow(host, std::move(name)), administrators_only_(administrators_only)
{
    (void)set_dataobject(u"dw_denglu");
    set_quiet_errors(true);
    set_border(vx::border_style::lowered);
}

void denglu_form::constructor()
{
    datawindow::constructor();
    set_transaction(vx::sqlca);
    // Without the list the filter is skipped here, and operators() throws once check() needs it.
    if (vx::data_store* list = get_child(u"xingming"); list && administrators_only_) {
        (void)list->set_filter(u"权限='01'");
        list->filter();
    }
    insert_row(0);
}

sign_in_check denglu_form::check()
{
    // Must come before the columns are read, or the text still being typed would be missing from
    // the row.
    accept_text();
    const int row = get_row();
    vx::value typed = get_item(row, u"kouling");
    // A null after typing becomes the empty text, while a field never touched stays null. The flag
    // is not reset between checks.
    if (typed.is_null() && password_typed_)
        typed = QString();
    const sign_in_check checked = check_operator(operators(), get_item(row, u"xingming"), typed);
    if (checked.answer == sign_in_answer::unknown_operator)
        refuse(u"xingming", "您输入的职员姓名错误,请重新输入!");
    else if (checked.answer == sign_in_answer::wrong_password)
        refuse(u"kouling", "您输入的职员口令错误,请重新输入!");
    return checked;
}

// The cursor goes back into the field that was wrong, its text selected, so that the next keys
// type it again instead of pressing 确认 once more.
void denglu_form::refuse(QStringView column, const QString& notice)
{
    vx::message_box("提示", notice);
    (void)set_column(column);
    set_focus();
}

const vx::data_store& denglu_form::operators()
{
    const vx::data_store* list = get_child(u"xingming");
    if (!list)
        throw vx::runtime_fault(vx::fault_code::null_object, "the sign-in form has no list of operators");
    return *list;
}

// The base class's answer is dropped; the result is that of enter_moves_on.
long denglu_form::keydown(vx::key pressed, unsigned flags)
{
    datawindow::keydown(pressed, flags);
    return enter_moves_on(*this, pressed);
}

void denglu_form::editchanged(int row, const vx::dwobject& dwo, const QString& data)
{
    datawindow::editchanged(row, dwo, data);
    if (dwo.name == "kouling")
        password_typed_ = true;
}

// `act` must hold a callable, since clicked() calls it untested and an empty std::function throws.
confirm_button::confirm_button(vx::control_host& host, QString name, std::function<void()> act)
    : picture_button(host, std::move(name)), act_(std::move(act))
{
}

void confirm_button::clicked()
{
    picture_button::clicked();
    act_();
}

void confirm_button::getfocus()
{
    picture_button::getfocus();
    set_default(true);
}

void confirm_button::losefocus()
{
    picture_button::losefocus();
    set_default(false);
}

} // namespace desk
