#include "runtime/ui/datawindow.h"

#include "runtime/ui/data_window_geometry.h"
#include "runtime/ui/data_window_keys.h"
#include "runtime/ui/data_window_state.h"
#include "runtime/ui/data_window_view.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/window.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace vx {

// The cell editor and the item-changed protocol.

namespace {

/// What `itemerror` answers.
enum item_error_answer { message_and_refuse = 0, refuse = 1, take = 2, set_aside = 3 };

/// Clears a flag when the protocol ends, however it ends.
struct running {
    explicit running(bool& flag) : flag_(flag) { flag_ = true; }
    ~running() { flag_ = false; }
    running(const running&) = delete;
    running& operator=(const running&) = delete;

private:
    bool& flag_;
};

} // namespace

QString datawindow::get_text() const
{
    return state_->editor ? state_->editor->text() : QString();
}

void datawindow::set_text(const QString& text)
{
    if (state_->editor)
        state_->editor->set_text(text);
}

int datawindow::accept_text()
{
    state& s = *state_;
    if (!s.editor || s.accepting)
        return 1;
    if (s.refused_on_leave)
        return -1;
    if (!s.editor->modified())
        return 1;
    const int row = s.edit_row;
    const int column = s.edit_column;
    const column_definition& type = s.store.definition().columns[static_cast<std::size_t>(column - 1)];
    const dwobject dwo = dwobject::of(*column_object(column));
    const QString data = s.editor->data();
    s.focus_taken = false;
    s.edit_dropped = false;
    int result = -1;
    {
        const running protocol(s.accepting);
        std::optional<value> taken;
        if (const std::optional<value> read = s.editor->read())
            taken = convert(*read, type.type);
        const auto store_it = [&] {
            if (!s.edit_dropped && row <= row_count()) {
                const running own(s.storing);
                (void)s.store.set_item(row, column, *taken);
            }
            return 1;
        };
        // A text that the column's type does not take, or that itemchanged refuses, is an item error.
        const auto item_error = [&] {
            switch (itemerror(row, dwo, data)) {
            case message_and_refuse:
                (void)message_box(QStringLiteral("提示"), QStringLiteral("您输入的数据不正确,请重新输入!"));
                return -1;
            case take:
                return taken ? store_it() : 1;
            case set_aside:
                return 1;
            case refuse:
            default:
                return -1;
            }
        };
        if (!taken) {
            result = item_error();
        } else {
            switch (itemchanged(row, dwo, data)) {
            case 0:
                result = store_it();
                break;
            case 2:
                result = 1;
                break;
            default:
                result = item_error();
                break;
            }
        }
    }
    // A taken or set-aside text gives way to the cell's value; so does one whose rows the handlers
    // changed. A refused one stays for the user to mend, selected whole: the caret may stand in the
    // middle of a mask, and a user who types the value again from its start means to replace it.
    if (s.edit_dropped) {
        drop_editor();
        place_editor();
    } else if (result == 1 && s.editor && row <= row_count()) {
        s.editor->show(s.store.item(row, column));
    } else if (result == -1 && s.editor) {
        s.editor->select_all();
    }
    return result;
}

void datawindow::drop_editor()
{
    state& s = *state_;
    if (!s.editor)
        return;
    if (QWidget* holder = focus_holder(); holder && holder != view_) {
        const running parked(s.parking_focus);
        view_->setFocus(Qt::OtherFocusReason);
    }
    s.editor.reset();
    s.edit_row = 0;
    s.edit_column = 0;
}

void datawindow::place_editor()
{
    state& s = *state_;
    if (s.accepting) {
        s.edit_dropped = true;
        return;
    }
    const int row = s.store.current_row();
    if (!s.store.has_definition() || !editable(row, s.column)) {
        drop_editor();
        return;
    }
    if (s.editor && (s.edit_row != row || s.edit_column != s.column))
        drop_editor();
    const object_definition& object = *column_object(s.column);
    if (!s.editor) {
        s.editor = make_cell_editor(*view_->viewport(), s.store, object, row, [this] {
            state& inside = *state_;
            inside.refused_on_leave = false;
            editchanged(inside.edit_row, dwobject::of(*column_object(inside.edit_column)),
                        inside.editor->text());
        });
        s.edit_row = row;
        s.edit_column = s.column;
        s.editor->show(s.store.item(row, s.column));
        s.keys->watch(s.editor->widget());
    }
    QWidget& editor = s.editor->widget();
    const data_window_geometry shown(s.painting(), row_count(), view_->viewport()->height(), s.first_row);
    const enum measure measure = s.store.definition().measure;
    const int width = static_cast<int>(std::ceil(dots_x(measure, object.width)));
    const int height = static_cast<int>(std::ceil(dots_y(measure, object.height)));
    if (const placed_row* placed = shown.find(row)) {
        const int x =
            static_cast<int>(std::floor(dots_x(measure, object.x))) - view_->horizontalScrollBar()->value();
        const int y = static_cast<int>(std::floor(placed->top + dots_y(measure, object.y)));
        editor.setGeometry(x, y, width, height);
    } else {
        // Out of view, but still there, so that it keeps the focus and what was typed.
        editor.setGeometry(-width - 16, -height - 16, width, height);
    }
    // Without the focus the cell shows as painted, in its display format, unless a text is pending.
    QWidget* holder = focus_holder();
    const bool visible = holder || s.editor->modified();
    if (editor.isVisible() != visible)
        editor.setVisible(visible);
    if (holder && holder != &editor && !editor.isAncestorOf(holder)) {
        editor.setFocus(Qt::OtherFocusReason);
        s.editor->select_all();
    }
}

void datawindow::focus_entered()
{
    state& s = *state_;
    if (s.parking_focus)
        return;
    const int row = s.store.current_row();
    if (row > 0 && !editable(row, s.column)) {
        // Entering a data window enters the first cell of the current row that can be edited.
        const int kept = s.column;
        s.column = 0;
        const auto first = next_cell(true);
        s.column = first && first->first == row ? first->second : kept;
    }
    place_editor();
}

void datawindow::focus_left(Qt::FocusReason reason)
{
    state& s = *state_;
    const QWidget* now = QApplication::focusWidget();
    if (reason == Qt::PopupFocusReason || (now && (now == view_ || view_->isAncestorOf(now))))
        return;
    // A window that closes leaves its pending text unchecked: the focus leaves it for good, and
    // holding the focus in it would keep the window that takes its place from coming to the front.
    if (!parent_window().is_open())
        return;
    if (s.accepting) {
        if (reason != Qt::ActiveWindowFocusReason)
            s.focus_taken = true;
        return;
    }
    if (reason == Qt::ActiveWindowFocusReason)
        return;
    if (s.editor && s.editor->modified() && accept_text() == -1) {
        // The text was refused: the focus stays in the cell. What made the focus leave (a button's
        // access key, a click) goes on within this event and finds the text refused without asking
        // again; the next thing that the user does asks again.
        s.refused_on_leave = true;
        QTimer::singleShot(0, view_, [this] { state_->refused_on_leave = false; });
        if (s.editor && !s.focus_taken)
            s.editor->widget().setFocus(Qt::OtherFocusReason);
        return;
    }
    place_editor();
}

} // namespace vx
