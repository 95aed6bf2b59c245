/*
 * Holds the rows of a data store in memory and tracks what changed in them. Each public method
 * works on the shared `rows` structure, whose row numbers count from 1 while its vectors count
 * from 0; at() and column_index() check and translate between the two. Changes to the set of rows
 * end in rows_changed(), which drops the text index before the observer hears of it, while
 * set_item reports the single value. Setting a definition replaces everything derived from the old
 * one and empties the buffers.
 */
#include "runtime/data/data_store.h"

#include "runtime/core/clock.h"
#include "runtime/core/runtime_fault.h"
#include "runtime/data/data_store_rows.h"

#include <algorithm>
#include <string>

namespace vx {

// The bounds check for row numbers: methods that change rows also call it for its exception alone,
// before they touch anything. Only the primary buffer is reachable, so filtered and deleted rows
// have no number here.
stored_row& data_store::rows::at(int row) const
{
    if (row < 1 || row > static_cast<int>(primary.size()))
        throw runtime_fault(fault_code::index_out_of_range,
                            "row " + std::to_string(row) + " of " + std::to_string(primary.size()));
    return *primary[row - 1];
}

std::size_t data_store::rows::column_index(int column) const
{
    if (column < 1 || column > static_cast<int>(definition.columns.size()))
        throw runtime_fault(fault_code::index_out_of_range, "column " + std::to_string(column) + " of " +
                                                                std::to_string(definition.columns.size()));
    return static_cast<std::size_t>(column - 1);
}

// The row belongs to no buffer yet, and the caller sets its status. Its three lists run parallel
// to the columns of the definition, which is why rows cannot outlive a change of definition.
row_pointer data_store::rows::new_row() const
{
    auto row = std::make_shared<stored_row>();
    const std::size_t count = definition.columns.size();
    row->values.resize(count);
    row->originals.resize(count);
    row->modified.resize(count);
    return row;
}

// Tells nobody; reset() adds the notification. A current row of 0 means that there is none.
void data_store::rows::drop_rows()
{
    primary.clear();
    filtered.clear();
    deleted.clear();
    journal->clear();
    current = 0;
}

// Parsed expressions and child stores both depend on the definition, so they go when it is
// replaced.
void data_store::rows::forget_derived()
{
    parsed.clear();
    children.clear();
}

void data_store::rows::rows_changed() const
{
    // Cleared before the call, so that an observer that calls find_item at once gets row numbers
    // of the new state.
    text_rows.clear();
    if (observer)
        observer->rows_changed();
}

data_store::data_store() : rows_(std::make_unique<rows>()) {}

data_store::data_store(QStringView data_object_name) : data_store()
{
    (void)set_dataobject(data_object_name);
}

data_store::~data_store() = default;

bool data_store::set_dataobject(QStringView name)
{
    std::optional<data_object> found = find_data_object(name);
    if (!found)
        return false;
    set_definition(std::move(*found));
    return true;
}

void data_store::set_definition(data_object definition)
{
    rows_->definition = std::move(definition);
    rows_->has_definition = true;
    // The old rows are still present at this point, sized for the old columns; reset() below must
    // drop them before anything reads a row by the new definition.
    rows_->forget_derived();
    rows_->filter = rows_->definition.filter;
    rows_->sort = rows_->definition.sort;
    rows_->arguments.clear();
    reset();
    if (rows_->observer)
        rows_->observer->definition_changed();
}

QString data_store::dataobject() const
{
    return rows_->definition.name;
}

const data_object& data_store::definition() const
{
    return rows_->definition;
}

bool data_store::has_definition() const
{
    return rows_->has_definition;
}

void data_store::set_transaction(transaction& database)
{
    rows_->database = &database;
    // The children are built again on next use, so that none keeps rows obtained through the
    // former connection.
    rows_->children.clear();
}

transaction* data_store::connection() const
{
    return rows_->database;
}

const parameters& data_store::retrieval_arguments() const
{
    return rows_->arguments;
}

int data_store::row_count() const
{
    return static_cast<int>(rows_->primary.size());
}

int data_store::filtered_count() const
{
    return static_cast<int>(rows_->filtered.size());
}

int data_store::deleted_count() const
{
    return static_cast<int>(rows_->deleted.size());
}

int data_store::modified_count() const
{
    // A row that is still new_row does not count, nor do deleted rows; modified rows hidden by the
    // filter do.
    const auto modified = [](const row_pointer& row) {
        return row->status == row_status::data_modified || row->status == row_status::new_modified;
    };
    return static_cast<int>(std::count_if(rows_->primary.begin(), rows_->primary.end(), modified) +
                            std::count_if(rows_->filtered.begin(), rows_->filtered.end(), modified));
}

int data_store::insert_row(int before)
{
    if (before < 0 || before > row_count())
        throw runtime_fault(fault_code::index_out_of_range, "insert before row " + std::to_string(before));
    row_pointer row = rows_->new_row();
    row->status = row_status::new_row;
    const auto& columns = rows_->definition.columns;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const value initial = columns[index].initial_today ? value(now()) : columns[index].initial;
        // An initial value that does not convert to the column's type becomes null instead of
        // failing the insert.
        row->values[index] = convert(initial, columns[index].type).value_or(value());
    }
    // With 3 rows, `before` 0 gives position 4, after the last; `before` 2 gives position 2, and
    // the old row 2 becomes row 3.
    const int position = before == 0 ? row_count() + 1 : before;
    rows_->primary.insert(rows_->primary.begin() + (position - 1), std::move(row));
    // The current row stays the same row, not the same number: with current 2, an insert before 2
    // makes it 3. The first row of an empty store becomes current.
    if (rows_->current == 0)
        rows_->current = 1;
    else if (rows_->current >= position)
        ++rows_->current;
    rows_->rows_changed();
    return position;
}

void data_store::delete_row(int row)
{
    // Called for its check, which throws before the row is moved out of its slot.
    rows_->at(row);
    row_pointer taken = std::move(rows_->primary[row - 1]);
    rows_->primary.erase(rows_->primary.begin() + (row - 1));
    // A new row is not in the table, so an update has nothing to delete for it.
    if (!taken->is_new())
        rows_->deleted.push_back(std::move(taken));
    // Deleting the current row makes its successor current under the same number. With 5 rows and
    // current 5, the count falls to 4 and current follows to 4; deleting the only row leaves 0.
    if (rows_->current > row || rows_->current > row_count())
        --rows_->current;
    rows_->rows_changed();
}

void data_store::reset()
{
    rows_->drop_rows();
    rows_->rows_changed();
}

void data_store::reset_update()
{
    for (const auto* buffer : {&rows_->primary, &rows_->filtered}) {
        for (const auto& row : *buffer) {
            // A row that was never given a value keeps its status, so that it is not taken for one
            // that came from the table.
            if (row->status == row_status::new_row)
                continue;
            row->mark_saved();
        }
    }
    rows_->deleted.clear();
    rows_->journal->clear();
}

value data_store::item(int row, int column) const
{
    const stored_row& held = rows_->at(row);
    return held.values[rows_->column_index(column)];
}

value data_store::item(int row, QStringView column) const
{
    return item(row, rows_->definition.column_number(column));
}

bool data_store::set_item(int row, int column, const value& given)
{
    stored_row& held = rows_->at(row);
    const std::size_t index = rows_->column_index(column);
    // Converted before anything is written, so that a refused value leaves the row, its flags and
    // the index untouched.
    std::optional<value> converted = convert(given, rows_->definition.columns[index].type);
    if (!converted)
        return false;
    held.values[index] = std::move(*converted);
    held.modified[index] = true;
    rows_->text_rows.clear();
    // The two modified states stay as they are; a new row never becomes data_modified, which would
    // make it look like one read from the table.
    if (held.status == row_status::new_row)
        held.status = row_status::new_modified;
    else if (held.status == row_status::not_modified)
        held.status = row_status::data_modified;
    if (rows_->observer)
        rows_->observer->item_changed(row, column);
    return true;
}

int data_store::find_item(int column, const value& wanted) const
{
    const std::size_t index = rows_->column_index(column);
    const row_list& primary = rows_->primary;
    if (wanted.kind() != value_kind::text) {
        const auto found = std::find_if(primary.begin(), primary.end(),
                                        [&](const row_pointer& row) { return row->values[index] == wanted; });
        return found == primary.end() ? 0 : static_cast<int>(found - primary.begin()) + 1;
    }
    // Only a text equals a text, so the index holds the texts alone.
    auto [texts, made] = rows_->text_rows.try_emplace(index);
    // True only on the first search of this column since the index was last cleared; later
    // searches skip the pass over the rows.
    if (made) {
        for (std::size_t row = 0; row < primary.size(); ++row) {
            const value& held = primary[row]->values[index];
            // Keeps the first row of a repeated text: with "A" in rows 2 and 5, the answer is 2,
            // as in the linear search above.
            if (held.kind() == value_kind::text && !texts->second.contains(held.text()))
                texts->second.insert(held.text(), static_cast<int>(row) + 1);
        }
    }
    return texts->second.value(wanted.text(), 0);
}

bool data_store::set_item(int row, QStringView column, const value& given)
{
    return set_item(row, rows_->definition.column_number(column), given);
}

row_status data_store::status(int row) const
{
    return rows_->at(row).status;
}

bool data_store::is_modified(int row, int column) const
{
    const stored_row& held = rows_->at(row);
    return held.modified[rows_->column_index(column)];
}

value data_store::original_item(int row, int column) const
{
    const stored_row& held = rows_->at(row);
    return held.originals[rows_->column_index(column)];
}

void data_store::select_row(int row, bool selected)
{
    // Reaches the primary rows only; filtered rows keep their selection.
    if (row == 0) {
        for (const auto& held : rows_->primary)
            held->selected = selected;
        return;
    }
    rows_->at(row).selected = selected;
}

bool data_store::is_selected(int row) const
{
    return rows_->at(row).selected;
}

int data_store::next_selected(int row) const
{
    // A negative `row` counts as 0, so the search begins at row 1.
    for (int next = std::max(row, 0) + 1; next <= row_count(); ++next) {
        if (rows_->primary[next - 1]->selected)
            return next;
    }
    return 0;
}

int data_store::current_row() const
{
    return rows_->current;
}

void data_store::set_current_row(int row)
{
    if (row != 0)
        rows_->at(row);
    rows_->current = row;
}

void data_store::copy_rows(int first, int last, data_store& target, int before) const
{
    // Both ends must exist, even where `first` lies after `last` and the loop then copies nothing.
    rows_->at(first);
    rows_->at(last);
    if (before < 0 || before > target.row_count())
        throw runtime_fault(fault_code::index_out_of_range, "copy before row " + std::to_string(before));
    // Collected apart before the insert, because `target` may be this same store, and inserting
    // while reading would shift the source rows.
    row_list copies;
    for (int row = first; row <= last; ++row) {
        row_pointer copy = target.rows_->new_row();
        copy->status = row_status::new_modified;
        const stored_row& source = *rows_->primary[row - 1];
        // Columns are matched by number, not by name. From 5 columns into 3, the first three are
        // copied; from 3 into 5, the last two keep the empty value of a new row.
        const std::size_t shared = std::min(source.values.size(), copy->values.size());
        for (std::size_t index = 0; index < shared; ++index) {
            copy->values[index] = source.values[index];
            // Nulls are not flagged, so they do not count as values given to the new row.
            copy->modified[index] = !source.values[index].is_null();
        }
        copies.push_back(std::move(copy));
    }
    auto& primary = target.rows_->primary;
    const auto where = before == 0 ? primary.end() : primary.begin() + (before - 1);
    primary.insert(where, copies.begin(), copies.end());
    if (target.rows_->current == 0 && !primary.empty())
        target.rows_->current = 1;
    target.rows_->rows_changed();
}

void data_store::set_observer(data_store_observer* observer)
{
    // The pointer is only borrowed, so an observer must be detached with null before it is
    // destroyed.
    rows_->observer = observer;
}

} // namespace vx
