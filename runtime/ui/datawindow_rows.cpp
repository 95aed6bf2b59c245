/*
 * Holds the rules for which cell is current and which cells can be reached. The row lives in the
 * store and the column in the shared state; go_to moves both, and the setters here, the scrolling
 * methods, keys and clicks all lead to it. It settles the pending text, asks rowfocuschanging,
 * moves and scrolls, reports the change, and places the editor last. Tab order and editability are
 * worked out from the definition at each call, so no cached copy can go stale.
 */
#include "runtime/ui/datawindow.h"

#include "runtime/ui/data_window_state.h"
#include "runtime/ui/data_window_view.h"

#include <QApplication>

#include <algorithm>

namespace vx {

// The current row and column, and what Tab reaches.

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

// A column whose tab order is 0 or less cannot be entered from code either.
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

// Finds the detail object that shows a column, numbered from 1. Of several objects for the same
// column the first in the definition wins; null means the number is out of range or the column is
// not shown. The pointer leads into the store's definition and must not be kept across a change of
// it.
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
    // Protection is decided row by row: a result of 0, or one with no integer value, leaves the
    // cell editable, and another number protects it.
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
    // Stable, so objects with equal tab order keep their order in the definition.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* left, const auto* right) { return left->tab_order < right->tab_order; });
    std::vector<int> columns;
    for (const object_definition* object : order) {
        const int column = definition.column_number(object->text);
        // Drops an object that repeats a column shown by an earlier one, so a column has one place
        // in the order and next_cell can find its position by number.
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

// Steps through the tab order and on into the neighbouring rows, passing over cells that are not
// editable. With tab columns 2 and 5, going forward from row 3, column 5 takes the index from 1 to
// 2, wraps it to 0 and tries row 4, column 2. Empty when the rows run out.
std::optional<std::pair<int, int>> datawindow::next_cell(bool forward) const
{
    const std::vector<int> columns = tab_columns();
    if (columns.empty() || state_->store.definition().read_only)
        return std::nullopt;
    const int count = static_cast<int>(columns.size());
    int row = std::max(get_row(), 1);
    const auto at = std::find(columns.begin(), columns.end(), state_->column);
    // A current column outside the tab order starts just before the first or just after the last
    // place, so the first step lands on an end of the same row. focus_entered sets the column to 0
    // to get this.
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
        // The handler may delete rows, so the target is checked against the count again before the
        // move.
        if (rowfocuschanging(current, row) != 0 || row > row_count())
            return -1;
        s.store.set_current_row(row);
        show_row(row);
        report_row();
    }
    // Read again, because the rowfocuschanged handler may have moved the row; the answer at the
    // end is then -1.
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
    // Noted before the handler runs, so a nested move or row change that leaves the row as it is
    // does not report it twice. Row 0 is noted but raises nothing.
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

} // namespace vx
