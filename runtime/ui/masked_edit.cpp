/*
 * Puts typing, pasting, deleting, composed input and spinning through an `edit_mask`. The widget
 * takes a snapshot of text, cursor and anchor with `state`, the mask answers the next one, and
 * `apply` writes it back, noting a user change where the text differs. `set_text` and `set_value`
 * show a value through the same mask but forget any pending change. The widget reads mask, spin
 * and autoskip settings from its owner as each key arrives, so a new setting works at once.
 */
#include "runtime/ui/masked_edit.h"

#include "runtime/ui/qt/key_watch.h"
#include "runtime/ui/qt/spin_buttons.h"
#include "runtime/ui/qt/typed_text.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace vx {

/// The edit's widget: every change of its text goes through the mask.
class mask_keys : public QLineEdit {
public:
    // Runs before the owner's base and members are built, so it may keep the reference but must
    // not read through it.
    explicit mask_keys(masked_edit& owner) : owner_(owner)
    {
        // Text dragged in or out would change the field without asking the mask.
        setDragEnabled(false);
        setAcceptDrops(false);
        setAttribute(Qt::WA_InputMethodEnabled);
        qt::take_typed_text(*this);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The base class still handles keys such as those for copying and moving the cursor.
        if (isReadOnly()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        const edit_mask& mask = owner_.mask_;
        if (event->matches(QKeySequence::Paste)) {
            apply(mask.type(state(), QApplication::clipboard()->text()));
        } else if (event->key() == Qt::Key_Backspace) {
            apply(mask.backspace(state()));
        } else if (event->key() == Qt::Key_Delete) {
            apply(mask.erase(state()));
        } else if (owner_.spin_ && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
            step(event->key() == Qt::Key_Up ? 1 : -1);
        } else if (!event->text().isEmpty() && event->text().front().isPrint() &&
                   !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // `skip` is worked out before `apply`, after which the old state is gone. A key that
            // the mask refuses leaves the state as it was, so it does not move on from a field
            // that is already full.
            const edit_state next = mask.type(state(), event->text());
            const bool skip = owner_.autoskip_ && next != state() && mask.is_full(next);
            apply(next);
            event->accept();
            if (skip)
                qt::move_on_by_itself(*this);
            return;
        } else {
            QLineEdit::keyPressEvent(event);
            return;
        }
        event->accept();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QLineEdit::resizeEvent(event);
        follow_spin_buttons();
    }

    void inputMethodEvent(QInputMethodEvent* event) override
    {
        // Only committed text reaches the mask. The base class is not called, so text still being
        // composed does not enter the field.
        if (!isReadOnly() && !event->commitString().isEmpty())
            apply(owner_.mask_.type(state(), event->commitString()));
        event->accept();
    }

public:
    /// Shows or hides the up and down buttons, and keeps the text clear of them.
    void show_spin_buttons(bool shown)
    {
        if (shown && !buttons_)
            buttons_ = new spin_buttons(*this, [this](int steps) {
                // Asked at each press, because the field can become read-only while its buttons
                // stay.
                if (!isReadOnly())
                    step(steps);
            });
        if (buttons_)
            buttons_->setVisible(shown);
        follow_spin_buttons();
    }

    /// Keeps the buttons at the right edge, after a resize or a change of frame.
    void follow_spin_buttons()
    {
        // isHidden tells whether the buttons themselves were hidden; isVisible would also be false
        // before the window is shown, and the margin would be lost.
        const bool shown = buttons_ && !buttons_->isHidden();
        if (shown)
            buttons_->follow_field();
        setTextMargins(0, 0, shown ? spin_buttons::width_for(*this) : 0, 0);
    }

private:
    /// Up or Down, from the keyboard or the buttons.
    void step(int steps) { apply(within_range(owner_.mask_.spin(state(), steps))); }

    edit_state state() const
    {
        edit_state now{text(), cursorPosition(), cursorPosition()};
        if (hasSelectedText()) {
            // The anchor is the end of the selection away from the cursor: for 2 to 5 it is 5 with
            // the cursor at 2, and 2 with the cursor at 5.
            const int start = selectionStart();
            const int end = start + static_cast<int>(selectedText().size());
            now.anchor = now.cursor == start ? end : start;
        }
        return now;
    }

    /// A spun number held within the owner's spin range.
    edit_state within_range(edit_state next) const
    {
        if (!owner_.spin_range_)
            return next;
        const auto [low, high] = *owner_.spin_range_;
        const std::optional<vx::value> held = owner_.mask_.read(next.text);
        const std::optional<decimal> number = held ? held->to_decimal() : std::nullopt;
        // A text that does not read as a number is passed on unclamped.
        if (!number)
            return next;
        // With a range of 1 to 10, a spun 11 is shown as 10. std::clamp needs `low` not to be
        // above `high`. The text is made anew and its length may differ, so the cursor goes to its
        // end.
        next.text = owner_.mask_.show(vx::value(std::clamp(*number, low, high)));
        next.cursor = next.anchor = static_cast<int>(next.text.size());
        return next;
    }

    void apply(const edit_state& next)
    {
        // Compared before setText makes the two equal; a mere move of the cursor is no change.
        if (next.text != text())
            owner_.note_user_change();
        setText(next.text);
        // Set after the text, since setText drops the selection and moves the cursor. A negative
        // length selects backwards: anchor 5 and cursor 2 give a length of -3 and leave the cursor
        // at 2.
        if (next.anchor != next.cursor)
            setSelection(next.anchor, next.cursor - next.anchor);
        else
            setCursorPosition(next.cursor);
    }

    masked_edit& owner_;
    spin_buttons* buttons_ = nullptr;
};

namespace {
mask_keys* as_edit(QWidget* widget)
{
    return static_cast<mask_keys*>(widget);
}
} // namespace

masked_edit::masked_edit(control_host& host, QString name)
    : edit_control(host, std::move(name), new mask_keys(*this))
{
    auto* edit = as_edit(widget());
    edit->follow_spin_buttons();
    edit->setFocusPolicy(Qt::ClickFocus);
    set_background_colour(colours::white);
}

void masked_edit::set_mask(const QString& pattern, value_kind kind)
{
    mask_ = edit_mask(pattern, kind);
    // Text shaped by the old mask need not fit the new one.
    as_edit(widget())->clear();
}

QString masked_edit::text() const
{
    return as_edit(widget())->text();
}

void masked_edit::set_text(const QString& text)
{
    edit_control::set_text(text);
    as_edit(widget())->setText(mask_.show(vx::value(text)));
    forget_user_change();
}

std::optional<vx::value> masked_edit::value() const
{
    return mask_.read(text());
}

void masked_edit::set_value(const vx::value& shown)
{
    // Sets the widget directly and not through `apply`, which would count it as the user's change.
    as_edit(widget())->setText(mask_.show(shown));
    forget_user_change();
}

void masked_edit::set_display_only(bool read_only)
{
    display_only_ = read_only;
    as_edit(widget())->setReadOnly(read_only);
}

void masked_edit::set_spin(bool on)
{
    // The arrow keys obey `spin_` and the buttons their own visibility, so both are changed
    // together.
    spin_ = on;
    as_edit(widget())->show_spin_buttons(on);
}

void masked_edit::show_border(border_style style)
{
    as_edit(widget())->setFrame(style != border_style::none);
    // The frame takes room inside the field, so the buttons and the text margin are worked out
    // again.
    as_edit(widget())->follow_spin_buttons();
}

} // namespace vx
