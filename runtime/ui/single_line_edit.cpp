/*
 * Puts a QLineEdit behind the edit control's interface. What is typed passes the validator set by
 * take_typed_text() and is then noted as a user change through textEdited, a signal Qt does not
 * emit for setText(). set_text() converts the case itself and ends by forgetting any user change.
 */
#include "runtime/ui/single_line_edit.h"

#include "runtime/ui/qt/letter_case.h"
#include "runtime/ui/qt/typed_text.h"

#include <QLineEdit>

namespace vx {

namespace {
QLineEdit* as_edit(QWidget* widget)
{
    // The cast holds because the constructor gives the base a QLineEdit.
    return static_cast<QLineEdit*>(widget);
}
} // namespace

single_line_edit::single_line_edit(control_host& host, QString name)
    : edit_control(host, std::move(name), new QLineEdit)
{
    auto* edit = as_edit(widget());
    edit->setTextMargins(0, 0, 0, 0);
    // Qt's own Tab handling passes over the edit, which takes the focus by click or from code.
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setAttribute(Qt::WA_InputMethodEnabled);
    qt::take_typed_text(*edit);
    set_background_colour(colours::white);
    QObject::connect(edit, &QLineEdit::textEdited, [this] { note_user_change(); });
}

QString single_line_edit::text() const
{
    return as_edit(widget())->text();
}

void single_line_edit::set_text(const QString& text)
{
    edit_control::set_text(text);
    as_edit(widget())->setText(qt::in_case(text, case_));
    forget_user_change();
}

void single_line_edit::set_limit(int characters)
{
    limit_ = characters;
    // A limit of 0 or less means none and restores QLineEdit's default maximum of 32767. A shorter
    // limit cuts text already there.
    as_edit(widget())->setMaxLength(characters > 0 ? characters : 32767);
}

void single_line_edit::set_password(bool masked)
{
    password_ = masked;
    as_edit(widget())->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

void single_line_edit::set_text_case(letter_case converted)
{
    case_ = converted;
    // The new validator converts what is typed, while case_ serves set_text(), so both must change
    // together.
    qt::take_typed_text(*as_edit(widget()), converted);
}

void single_line_edit::set_display_only(bool read_only)
{
    display_only_ = read_only;
    as_edit(widget())->setReadOnly(read_only);
}

void single_line_edit::select_text(int start, int length)
{
    auto* edit = as_edit(widget());
    // Positions count from 1 here and from 0 in Qt: select_text(3, 2) on "abcdef" selects "cd". A
    // length of 0 or less only puts the cursor before that character.
    if (length > 0)
        edit->setSelection(start - 1, length);
    else
        edit->setCursorPosition(start - 1);
}

QString single_line_edit::selected_text() const
{
    return as_edit(widget())->selectedText();
}

void single_line_edit::show_border(border_style style)
{
    as_edit(widget())->setFrame(style != border_style::none);
}

} // namespace vx
