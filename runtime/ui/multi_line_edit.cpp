/*
 * Wraps a QPlainTextEdit and mends what the user enters after the widget has taken it. The
 * textChanged handler and set_text share `setting_`: while it is on the handler returns at once,
 * so text that the program puts in neither counts as a user change nor is mended a second time.
 */
#include "runtime/ui/multi_line_edit.h"

#include "runtime/core/text.h"

#include <QPlainTextEdit>

#include <algorithm>

namespace vx {

namespace {
QPlainTextEdit* as_edit(QWidget* widget)
{
    return static_cast<QPlainTextEdit*>(widget);
}
} // namespace

multi_line_edit::multi_line_edit(control_host& host, QString name)
    : edit_control(host, std::move(name), new QPlainTextEdit)
{
    auto* edit = as_edit(widget());
    edit->setTabChangesFocus(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setAttribute(Qt::WA_InputMethodEnabled);
    set_background_colour(colours::white);
    QObject::connect(edit, &QPlainTextEdit::textChanged, [this, edit] {
        if (setting_)
            return;
        note_user_change();
        // A many-line edit has no validator: what it took is mended afterwards, as a one-line edit's
        // validator would have done.
        const QString typed = edit->toPlainText();
        int cursor = edit->textCursor().position();
        QString kept = typed_text(typed, line_breaks::kept, &cursor);
        // The cut is made at the end, wherever the typing was: with a limit of 5, a character
        // typed at the front of "abcde" pushes out the "e". A limit of 0 cuts nothing.
        if (limit_ > 0 && kept.size() > limit_)
            kept.truncate(limit_);
        if (kept == typed)
            return;
        setting_ = true;
        edit->setPlainText(kept);
        QTextCursor at = edit->textCursor();
        // setPlainText has put the cursor at the start, so it is set back here. A cursor at 6
        // after a cut to 5 characters goes to 5.
        at.setPosition(std::min<int>(cursor, kept.size()));
        edit->setTextCursor(at);
        setting_ = false;
    });
}

QString multi_line_edit::text() const
{
    return as_edit(widget())->toPlainText();
}

void multi_line_edit::set_text(const QString& text)
{
    edit_control::set_text(text);
    setting_ = true;
    as_edit(widget())->setPlainText(limit_ > 0 ? text.left(limit_) : text);
    setting_ = false;
    forget_user_change();
}

void multi_line_edit::set_limit(int characters)
{
    // Text already held is not cut until it is next changed.
    limit_ = characters;
}

void multi_line_edit::set_display_only(bool read_only)
{
    display_only_ = read_only;
    as_edit(widget())->setReadOnly(read_only);
}

} // namespace vx
