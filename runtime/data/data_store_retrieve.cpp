#include "runtime/data/data_store.h"

#include "runtime/data/data_store_rows.h"
#include "runtime/data/statement_parameters.h"

namespace vx {

namespace {

/// A value as read, in the kind of its column. Reading never rounds nor refuses: a value that is no such
/// thing stays as the database gave it, so that nothing is lost on the way to the screen.
value as_read(value read, const column_type& type)
{
    const column_type kind_only{type.kind, 0, decimal::max_places};
    std::optional<value> converted = convert(read, kind_only);
    return converted ? std::move(*converted) : std::move(read);
}

} // namespace

int data_store::retrieve(const parameters& arguments)
{
    rows_->drop_rows();
    // The drop-down lists are read again with the rows, so that they show what the database holds now.
    rows_->children.clear();

    const data_object& definition = rows_->definition;
    rows_->arguments = arguments;
    for (std::size_t index = 0; index < definition.arguments.size() && index < arguments.size(); ++index) {
        if (std::optional<value> converted = convert(arguments[index], {definition.arguments[index].kind}))
            rows_->arguments[index] = std::move(*converted);
    }
    if (definition.select.isEmpty() || !rows_->database) {
        rows_->rows_changed();
        return -1;
    }

    parameters bound = rows_->arguments;
    bound.resize(static_cast<std::size_t>(statement_parameters(definition.select)));
    const auto& columns = definition.columns;
    const bool read = rows_->database->select_rows(definition.select, bound, [&](std::span<value> found) {
        row_pointer row = rows_->new_row();
        for (std::size_t index = 0; index < columns.size() && index < found.size(); ++index)
            row->values[index] = as_read(std::move(found[index]), columns[index].type);
        row->originals = row->values;
        rows_->primary.push_back(std::move(row));
    });
    if (!read) {
        rows_->primary.clear();
        rows_->rows_changed();
        report_database_error(rows_->database->error_number(), rows_->database->error_text());
        return -1;
    }
    // filter() applies the sort as well, and tells the observer.
    filter();
    return row_count();
}

QString data_store::get_sql_select() const
{
    return rows_->definition.select;
}

bool data_store::set_sql_select(const QString& select)
{
    if (!rows_->has_definition)
        return false;
    rows_->definition.select = select;
    return true;
}

void data_store::report_database_error(int code, const QString& text, int row) const
{
    if (on_database_error)
        (void)on_database_error(code, text, row);
}

} // namespace vx
