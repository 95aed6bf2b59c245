/*
 * Keeps the first row in view, the scroll bars and the cell editor's place in step. view_resized
 * does the joint work: it limits first_row, sets the bars from it and places the editor, and code
 * that picks a new first_row calls it afterwards. Paging goes through go_to before it touches the
 * view, so a refused text or row change leaves the page where it was. Rows count from 1, the
 * vertical bar from 0.
 */
#include "runtime/ui/datawindow.h"

#include "runtime/ui/data_window_geometry.h"
#include "runtime/ui/data_window_state.h"
#include "runtime/ui/data_window_view.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace vx {

// Which rows are in view, the scroll bars, and scrolling by row and by page.

void datawindow::view_resized()
{
    state& s = *state_;
    if (!s.store.has_definition())
        return;
    band_painter& painter = s.painting();
    const int height = view_->viewport()->height();
    const int last = data_window_geometry::last_first_row(painter, row_count(), height);
    // std::clamp needs last to be at least 1, even with no rows.
    s.first_row = std::clamp(s.first_row, 1, last);
    const data_window_geometry shown(painter, row_count(), height, s.first_row);
    const int whole = shown.last_whole_row();
    // Setting a range or a value can make a bar report a scroll; the flag keeps scrolled_to from
    // raising scrollvertical for changes made here.
    s.adjusting_scroll = true;
    QScrollBar& rows = *view_->verticalScrollBar();
    // If the last possible first row is 91, the bar runs from 0 to 90, and first_row 11 stands at
    // 10.
    rows.setRange(0, last - 1);
    rows.setPageStep(std::max(whole - s.first_row + 1, 1));
    rows.setValue(s.first_row - 1);
    QScrollBar& across = *view_->horizontalScrollBar();
    const int width = view_->viewport()->width();
    across.setRange(0, std::max(static_cast<int>(std::ceil(painter.width())) - width, 0));
    across.setPageStep(std::max(width, 1));
    s.adjusting_scroll = false;
    place_editor();
}

void datawindow::scrolled_to(int first_row)
{
    state& s = *state_;
    // Compared before first_row is overwritten. With the row unchanged, the editor is still placed
    // and the view repainted, but no event is raised.
    const bool rows_moved = first_row != s.first_row;
    s.first_row = first_row;
    place_editor();
    refresh();
    if (rows_moved && !s.adjusting_scroll)
        scrollvertical(first_row);
}

void datawindow::show_row(int row)
{
    state& s = *state_;
    if (!s.store.has_definition())
        return;
    const int first = data_window_geometry::first_row_showing(s.painting(), row_count(),
                                                              view_->viewport()->height(), s.first_row, row);
    if (first == s.first_row)
        return;
    s.first_row = first;
    view_resized();
    refresh();
}

int datawindow::first_row_on_page() const
{
    return row_count() > 0 ? state_->first_row : 0;
}

int datawindow::last_row_on_page() const
{
    state& s = *state_;
    if (!s.store.has_definition() || row_count() == 0)
        return 0;
    return data_window_geometry(s.painting(), row_count(), view_->viewport()->height(), s.first_row)
        .last_whole_row();
}

int datawindow::scroll_to_row(int row)
{
    // With no rows both bounds become 0, so they never cross. With 10 rows, 12 becomes 10 and -3
    // becomes 1, so stepping past either end answers the end row, not -1.
    return go_to(std::clamp(row, std::min(1, row_count()), row_count()), state_->column) == 1 ? get_row()
                                                                                              : -1;
}

int datawindow::scroll_next_row()
{
    return scroll_to_row(get_row() + 1);
}

int datawindow::scroll_prior_row()
{
    return scroll_to_row(get_row() - 1);
}

int datawindow::scroll_next_page()
{
    state& s = *state_;
    if (row_count() == 0 || !s.store.has_definition())
        return -1;
    const int height = view_->viewport()->height();
    // Counts whole rows: 11 to 20 in view make a page of 10, so the next top is 21, or less near
    // the end. At least 1, so that a row taller than the view can still be passed.
    const int page = std::max(last_row_on_page() - s.first_row + 1, 1);
    const int last = data_window_geometry::last_first_row(s.painting(), row_count(), height);
    return scroll_page_to(std::min(s.first_row + page, last));
}

int datawindow::scroll_prior_page()
{
    state& s = *state_;
    if (row_count() == 0 || !s.store.has_definition())
        return -1;
    const int page = std::max(last_row_on_page() - s.first_row + 1, 1);
    return scroll_page_to(std::max(s.first_row - page, 1));
}

int datawindow::scroll_page_to(int top)
{
    state& s = *state_;
    if (go_to(top, s.column) != 1)
        return -1;
    // Set after go_to, which scrolls just far enough to show the row; this puts it at the top.
    s.first_row = top;
    view_resized();
    refresh();
    return top;
}

} // namespace vx
