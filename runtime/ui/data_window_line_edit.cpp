#include "runtime/ui/data_window_line_edit.h"

#include "runtime/paint/text_painting.h"
#include "runtime/ui/qt/typed_text.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace vx {

data_window_line_edit::data_window_line_edit(QWidget& parent, const object_definition& object,
                                             value_kind kind, std::function<void()> edited)
    : QLineEdit(&parent), case_(object.case_conversion), edited_(std::move(edited))
{
    const QRectF room = text_room({0, 0, 100, 1}, object.align, object.border, paint_target::screen);
    left_inset_ = qRound(room.left());
    right_inset_ = qRound(100 - room.right());
    if (object.edit == edit_style::mask && !object.mask.isEmpty())
        mask_.emplace(object.mask, kind);
    if (object.edit_limit > 0 && !mask_)
        setMaxLength(object.edit_limit);
    if (object.password)
        setEchoMode(QLineEdit::Password);
    qt::take_typed_text(*this);
    setFrame(false);
    setContentsMargins(0, 0, 0, 0);
    line_up();
    connect(this, &QLineEdit::textChanged, this, [this] { fit_text(); });
    connect(this, &QLineEdit::textEdited, this, [this] {
        convert_case();
        edited_();
    });
}

void data_window_line_edit::line_up()
{
    // A line edit keeps 2 pixels of its own left and right of the text, 1 more on the right for the
    // cursor after right-aligned text, and centres its line with a rounding of its own. The painter
    // puts text at the cell's edges, a pixel inside a border, and centres it exactly. So a date-time
    // of 152 pixels fits its 155-pixel cell, and what is typed stands where the painted text stood.
    constexpr int inner = 2;
    const QFontMetricsF exact(font());
    const double baseline = (height() - exact.height()) / 2 + exact.ascent();
    const int top = qRound(baseline) - qRound(exact.ascent());
    const int cursor = alignment() & Qt::AlignRight ? 2 : 0;
    setTextMargins(left_inset_ - inner, top, right_inset_ - inner - cursor,
                   height() - top - fontMetrics().height());
}

void data_window_line_edit::fit_text()
{
    // As a painted cell does, a text wider than the editor is set narrower, down to three fifths.
    constexpr int whole = 100;
    constexpr int narrowest = 60;
    QFont natural = font();
    natural.setStretch(whole);
    const double wide = QFontMetricsF(natural).horizontalAdvance(displayText());
    const QMargins margins = textMargins();
    const double room = width() - margins.left() - margins.right() - 4;
    const int stretch =
        wide > room && room > 0 ? std::max(narrowest, static_cast<int>(whole * room / wide)) : whole;
    if ((font().stretch() == QFont::AnyStretch ? whole : font().stretch()) == stretch)
        return;
    natural.setStretch(stretch);
    setFont(natural);
}

void data_window_line_edit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    line_up();
    fit_text();
}

void data_window_line_edit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        line_up();
}

edit_state data_window_line_edit::state() const
{
    const int cursor = cursorPosition();
    int anchor = cursor;
    if (hasSelectedText())
        anchor = selectionStart() == cursor ? selectionEnd() : selectionStart();
    return {text(), cursor, anchor};
}

void data_window_line_edit::apply(const edit_state& changed)
{
    if (changed == state())
        return;
    const bool new_text = changed.text != text();
    setText(changed.text);
    setSelection(changed.anchor, changed.cursor - changed.anchor);
    if (new_text)
        edited_();
}

void data_window_line_edit::convert_case()
{
    if (case_ == letter_case::any)
        return;
    const QString converted = case_ == letter_case::upper ? text().toUpper() : text().toLower();
    if (converted == text())
        return;
    const int cursor = cursorPosition();
    setText(converted);
    setCursorPosition(cursor);
}

void data_window_line_edit::keyPressEvent(QKeyEvent* event)
{
    if (!mask_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_Backspace) {
        apply(mask_->backspace(state()));
    } else if (event->key() == Qt::Key_Delete) {
        apply(mask_->erase(state()));
    } else if (event->matches(QKeySequence::Paste)) {
        apply(mask_->type(state(), QApplication::clipboard()->text()));
    } else if (event->matches(QKeySequence::Cut)) {
        copy();
        apply(mask_->erase(state()));
    } else if (!command && !event->text().isEmpty() && event->text().front().isPrint()) {
        apply(mask_->type(state(), event->text()));
    } else {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void data_window_line_edit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!mask_) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // A mask takes only what is committed: half-composed text has no place in its fixed positions.
    if (!event->commitString().isEmpty())
        apply(mask_->type(state(), event->commitString()));
    event->accept();
}

void data_window_line_edit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!isReadOnly() || !hasFocus() || hasSelectedText())
        return;
    const QRect at = cursorRect();
    QPainter on(this);
    on.fillRect(QRect(at.center().x(), at.top(), 1, at.height()), palette().color(QPalette::Text));
}

} // namespace vx
