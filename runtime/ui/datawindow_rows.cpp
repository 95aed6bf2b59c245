#include "runtime/ui/datawindow.h"

#include "runtime/ui/data_window_geometry.h"
#include "runtime/ui/data_window_state.h"
#include "runtime/ui/data_window_view.h"

#include <QApplication>
#include <QScrollBar>

#include <algorithm>

namespace vx {

// The current row and column, what Tab reaches, scrolling, and what the store tells.

int datawindow::get_row() const
{
    return state_->store.current_row();
}

int datawindow::set_row(int row)
{
    return go_to(row, state_->column);
}

int datawindow::get_column() const
{
    return state_->column;
}

QString datawindow::get_column_name() const
{
    const auto& columns = state_->store.definition().columns;
    const int column = state_->column;
    return column >= 1 && column <= static_cast<int>(columns.size()) ? columns[column - 1].name : QString();
}

int datawindow::set_column(int column)
{
    const object_definition* object = column_object(column);
    if (!object || object->tab_order <= 0)
        return -1;
    return go_to(get_row(), column);
}

int datawindow::set_column(QStringView column)
{
    return set_column(state_->store.definition().column_number(column));
}

const object_definition* datawindow::column_object(int column) const
{
    const data_object& definition = state_->store.definition();
    if (column < 1 || column > static_cast<int>(definition.columns.size()))
        return nullptr;
    const QString& name = definition.columns[column - 1].name;
    for (const object_definition& object : definition.objects) {
        if (object.kind == object_kind::column && object.band == band::detail &&
            object.text.compare(name, Qt::CaseInsensitive) == 0)
            return &object;
    }
    return nullptr;
}

bool datawindow::editable(int row, int column) const
{
    const data_store& rows = state_->store;
    if (rows.definition().read_only || row < 1 || row > rows.row_count())
        return false;
    const object_definition* object = column_object(column);
    if (!object || object->tab_order <= 0 || !object->visible)
        return false;
    return object->protect_expression.isEmpty() ||
           rows.evaluate(object->protect_expression, row).to_integer().value_or(0) == 0;
}

std::vector<int> datawindow::tab_columns() const
{
    const data_object& definition = state_->store.definition();
    std::vector<const object_definition*> order;
    for (const object_definition& object : definition.objects) {
        if (object.kind == object_kind::column && object.band == band::detail && object.tab_order > 0)
            order.push_back(&object);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* left, const auto* right) { return left->tab_order < right->tab_order; });
    std::vector<int> columns;
    for (const object_definition* object : order) {
        const int column = definition.column_number(object->text);
        if (column > 0 && column_object(column) == object)
            columns.push_back(column);
    }
    return columns;
}

int datawindow::first_column() const
{
    const std::vector<int> columns = tab_columns();
    return columns.empty() ? 0 : columns.front();
}

std::optional<std::pair<int, int>> datawindow::next_cell(bool forward) const
{
    const std::vector<int> columns = tab_columns();
    if (columns.empty() || state_->store.definition().read_only)
        return std::nullopt;
    const int count = static_cast<int>(columns.size());
    int row = std::max(get_row(), 1);
    const auto at = std::find(columns.begin(), columns.end(), state_->column);
    int index = at == columns.end() ? (forward ? -1 : count) : static_cast<int>(at - columns.begin());
    while (true) {
        index += forward ? 1 : -1;
        if (index >= count) {
            index = 0;
            ++row;
        } else if (index < 0) {
            index = count - 1;
            --row;
        }
        if (row < 1 || row > row_count())
            return std::nullopt;
        if (editable(row, columns[static_cast<std::size_t>(index)]))
            return std::pair{row, columns[static_cast<std::size_t>(index)]};
    }
}

int datawindow::go_to(int row, int column)
{
    state& s = *state_;
    if (accept_text() != 1)
        return -1;
    const int current = s.store.current_row();
    if (row != current) {
        if (row < 1 || row > row_count())
            return -1;
        if (rowfocuschanging(current, row) != 0 || row > row_count())
            return -1;
        s.store.set_current_row(row);
        show_row(row);
        report_row();
    }
    const int now = s.store.current_row();
    const bool moved = now != current || column != s.column;
    if (column_object(column))
        s.column = column;
    if (moved && now > 0 && column_object(s.column))
        itemfocuschanged(now, dwobject::of(*column_object(s.column)));
    place_editor();
    refresh();
    return now == row ? 1 : -1;
}

void datawindow::report_row()
{
    state& s = *state_;
    const int current = s.store.current_row();
    if (current == s.reported_row)
        return;
    s.reported_row = current;
    if (current > 0)
        rowfocuschanged(current);
}

QWidget* datawindow::focus_holder() const
{
    // While another window is active (a message box over this one), the focus that this window gives
    // back when it is active again.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != view_->window())
        focused = view_->window()->focusWidget();
    return focused && (focused == view_ || view_->isAncestorOf(focused)) ? focused : nullptr;
}

void datawindow::refresh()
{
    if (state_->redraw)
        view_->viewport()->update();
}

void datawindow::view_resized()
{
    state& s = *state_;
    if (!s.store.has_definition())
        return;
    band_painter& painter = s.painting();
    const int height = view_->viewport()->height();
    const int last = data_window_geometry::last_first_row(painter, row_count(), height);
    s.first_row = std::clamp(s.first_row, 1, last);
    const data_window_geometry shown(painter, row_count(), height, s.first_row);
    const int whole = shown.last_whole_row();
    s.adjusting_scroll = true;
    QScrollBar& rows = *view_->verticalScrollBar();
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
    const int page = std::max(last_row_on_page() - s.first_row + 1, 1);
    const int last = data_window_geometry::last_first_row(s.painting(), row_count(), height);
    const int top = std::min(s.first_row + page, last);
    if (go_to(top, s.column) != 1)
        return -1;
    s.first_row = top;
    view_resized();
    refresh();
    return top;
}

int datawindow::scroll_prior_page()
{
    state& s = *state_;
    if (row_count() == 0 || !s.store.has_definition())
        return -1;
    const int page = std::max(last_row_on_page() - s.first_row + 1, 1);
    const int top = std::max(s.first_row - page, 1);
    if (go_to(top, s.column) != 1)
        return -1;
    s.first_row = top;
    view_resized();
    refresh();
    return top;
}

// What the store tells. It tells after the change; the handlers raised here may change it again.

void datawindow::rows_changed()
{
    state& s = *state_;
    if (s.accepting)
        s.edit_dropped = true;
    else
        drop_editor();
    view_resized();
    report_row();
    refresh();
}

void datawindow::item_changed(int row, int column)
{
    state& s = *state_;
    const bool edited_cell = row == s.edit_row && column == s.edit_column && s.editor;
    if (edited_cell && s.accepting && !s.storing)
        s.edit_dropped = true;
    else if (edited_cell && !s.accepting)
        s.editor->show(s.store.item(row, column));
    refresh();
}

void datawindow::definition_changed()
{
    state& s = *state_;
    s.painter.reset();
    if (!column_object(s.column))
        s.column = first_column();
    if (s.accepting)
        s.edit_dropped = true;
    else
        drop_editor();
    const int interval = s.store.definition().timer_interval;
    if (interval > 0)
        s.clock.start(interval);
    else
        s.clock.stop();
    // A layout pass changes many attributes with repainting off; it is shown once, when it comes on.
    if (s.redraw)
        view_resized();
    refresh();
}

} // namespace vx
