/*
 * Turns key presses and clicks into moves of the current cell and into handler calls. A key goes
 * to the cell editor first if the editor takes it. Tab and Enter then settle the pending text
 * through accept_text before anything else, while the other moves leave that to go_to. When
 * take_key answers false the key is still free for whoever passed it in, and true means it is used
 * up even if nothing moved.
 */
#include "runtime/ui/datawindow.h"

#include "runtime/ui/command_button.h"
#include "runtime/ui/data_window_geometry.h"
#include "runtime/ui/data_window_state.h"
#include "runtime/ui/data_window_view.h"
#include "runtime/ui/tab.h"
#include "runtime/ui/window.h"

#include <QScrollBar>

namespace vx {

// Keys and clicks.

namespace {

/// Whether a button that Enter presses stands among the controls that can be reached.
bool has_default_button(const control_host& host)
{
    for (const control* child : host.controls()) {
        if (!child->visible() || !child->enabled())
            continue;
        // A hidden or disabled container is skipped together with all it holds, and a tab is not
        // searched inside.
        if (const auto* button = dynamic_cast<const command_button*>(child); button && button->is_default())
            return true;
        const auto* inner = dynamic_cast<const control_host*>(child);
        if (inner && !dynamic_cast<const tab*>(child) && has_default_button(*inner))
            return true;
    }
    return false;
}

} // namespace

bool datawindow::take_key(vx::key pressed, unsigned flags)
{
    state& s = *state_;
    // Asked before anything changes, so a key that the editor wants has no side effect here.
    if (flags & key_flags::alt || (s.editor && s.editor->takes(pressed, flags)))
        return false;
    const bool shift = flags & key_flags::shift;
    const bool control = flags & key_flags::control;
    const int row = get_row();
    switch (pressed) {
    case key::tab: {
        if (control)
            return false;
        // accept_text also answers 1 when nothing is pending. If a handler it ran moved the focus
        // elsewhere, the key ends here, so that the move does not pull the focus back.
        if (accept_text() != 1 || s.focus_taken)
            return true;
        if (const auto next = next_cell(!shift)) {
            (void)go_to(next->first, next->second);
            return true;
        }
        return false; // the window moves the focus on
    }
    case key::enter:
        if (accept_text() != 1 || s.focus_taken)
            return true;
        if (has_default_button(parent_window()))
            return false; // the window presses its default button
        if (row < row_count())
            (void)go_to(row + 1, s.column);
        return true;
    case key::down:
    case key::up: {
        // Up in row 1 gives 0 and Down in the last row gives one too many; the key is then used up
        // without a move.
        const int to = pressed == key::down ? row + 1 : row - 1;
        if (to >= 1 && to <= row_count())
            (void)go_to(to, s.column);
        return true;
    }
    case key::page_down:
        (void)scroll_next_page();
        return true;
    case key::page_up:
        (void)scroll_prior_page();
        return true;
    case key::home:
    case key::end:
        // With an editor open, plain Home and End belong to its text, and Ctrl is needed to reach
        // the first or last row.
        if (s.editor && !control)
            return false;
        if (row_count() > 0)
            (void)go_to(pressed == key::home ? 1 : row_count(), s.column);
        return true;
    default:
        return false;
    }
}

void datawindow::mouse_pressed(QPoint at, bool twice)
{
    state& s = *state_;
    if (!s.store.has_definition())
        return;
    const data_window_geometry shown(s.painting(), row_count(), view_->viewport()->height(), s.first_row);
    // The sideways scroll is added because objects are placed unscrolled: a click at 10 with the
    // bar at 50 means 60. Vertically, first_row already does this.
    const QPointF point(at.x() + view_->horizontalScrollBar()->value(), at.y());
    const band_hit hit = shown.at(s.store.definition(), point);
    const dwobject dwo = hit.object ? dwobject::of(*hit.object) : dwobject::background(hit.band);
    const QPoint on_control = view_->viewport()->mapTo(view_, at);
    const int xpos = x_to_units(on_control.x());
    const int ypos = y_to_units(on_control.y());
    if (twice) {
        (void)doubleclicked(xpos, ypos, hit.row, dwo);
        return;
    }
    const long answer = clicked(xpos, ypos, hit.row, dwo);
    if (hit.object && hit.object->kind == object_kind::button)
        buttonclicked(hit.row, 0, dwo);
    // A nonzero answer from clicked keeps the current cell. The row is compared with the count
    // again because the handlers above may have deleted rows.
    if (answer != 0 || hit.row == 0 || hit.row > row_count())
        return;
    // A click on a cell that cannot be edited, or beside the columns, still changes the row but
    // keeps the column.
    int column = s.column;
    if (hit.object && hit.object->kind == object_kind::column) {
        const int clicked_column = s.store.definition().column_number(hit.object->text);
        if (editable(hit.row, clicked_column))
            column = clicked_column;
    }
    (void)go_to(hit.row, column);
}

} // namespace vx
