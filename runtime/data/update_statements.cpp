/*
 * Turns a stored row into one DELETE, UPDATE or INSERT with its values bound apart from the text.
 * The constructor settles which columns belong to the update table and which of them are keys; the
 * statement builders walk those two lists. A value goes into the bound list before its placeholder
 * is made, which keeps the numbers in the text in step with the list.
 */
#include "runtime/data/update_statements.h"

#include "runtime/core/text.h"

#include <QStringList>

namespace vx {

namespace {

// Doubles quotes inside the name, so that a"b becomes "a""b" and stays one identifier.
QString quoted(QString name)
{
    return '"' + name.replace('"', QStringLiteral("\"\"")) + '"';
}

// The number is the current size of the list, so the value must be pushed first: after the third
// push this gives "?3".
QString placeholder(const parameters& bound)
{
    return '?' + QString::number(bound.size());
}

} // namespace

update_statements::update_statements(const data_object& definition)
{
    // Leaves all three members empty, so has_table() and has_key() both answer false.
    if (definition.update_table.isEmpty())
        return;
    table_ = quoted(definition.update_table);
    for (std::size_t index = 0; index < definition.columns.size(); ++index) {
        const column_definition& column = definition.columns[index];
        // Splits at the last dot: "orders.id" gives the table "orders" and the name "id". Without
        // a dot the position is -1, so the table is empty and mid(0) takes the whole name.
        const qsizetype dot = column.database_name.lastIndexOf('.');
        const QStringView table = QStringView(column.database_name).left(std::max<qsizetype>(dot, 0));
        const QString name = column.database_name.mid(dot + 1);
        // A column without a database name or with another table's prefix is not written; one
        // without a prefix counts as belonging to the update table.
        if (name.isEmpty() || (!table.isEmpty() && !same_name(table, definition.update_table)))
            continue;
        // The index is the column's place in the definition, not in this list, because the row's
        // values, originals and modified flags are looked up by it.
        columns_.push_back({index, quoted(name)});
        if (column.key)
            keys_.push_back(columns_.back());
    }
}

bool update_statements::key_changed(const stored_row& row) const
{
    for (const auto& key : keys_) {
        if (!(row.values[key.index] == row.originals[key.index]))
            return true;
    }
    return false;
}

// Compares with the originals, as the table still holds the old key when the statement runs.
// Numbering goes on from what is already bound: after two assignments the first key is "?3". Needs
// at least one key column, or nothing would follow WHERE.
QString update_statements::where_key(const stored_row& row, parameters& bound) const
{
    QStringList conditions;
    for (const auto& key : keys_) {
        bound.push_back(row.originals[key.index]);
        // IS rather than =, so that a key read as null still finds its row.
        conditions << key.name + QStringLiteral(" IS ") + placeholder(bound);
    }
    return QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

update_statement update_statements::remove(const stored_row& row) const
{
    update_statement statement{QStringLiteral("DELETE FROM ") + table_, {}, true};
    statement.sql += where_key(row, statement.bound);
    return statement;
}

update_statement update_statements::change(const stored_row& row) const
{
    update_statement statement{{}, {}, true};
    QStringList assignments;
    for (const auto& column : columns_) {
        if (!row.modified[column.index])
            continue;
        statement.bound.push_back(row.values[column.index]);
        assignments << column.name + QStringLiteral(" = ") + placeholder(statement.bound);
    }
    // The empty statement also has must_change false, unlike the one begun above.
    if (assignments.isEmpty())
        return {};
    statement.sql = QStringLiteral("UPDATE ") + table_ + QStringLiteral(" SET ") +
                    assignments.join(QStringLiteral(", ")) + where_key(row, statement.bound);
    return statement;
}

update_statement update_statements::insert(const stored_row& row) const
{
    update_statement statement;
    QStringList names;
    QStringList places;
    for (const auto& column : columns_) {
        // Leaves out an untouched null, so that the database can fill in its default; a column
        // changed to null is still written as null.
        if (!row.modified[column.index] && row.values[column.index].is_null())
            continue;
        statement.bound.push_back(row.values[column.index]);
        names << column.name;
        places << placeholder(statement.bound);
    }
    if (names.isEmpty())
        statement.sql = QStringLiteral("INSERT INTO ") + table_ + QStringLiteral(" DEFAULT VALUES");
    else
        statement.sql = QStringLiteral("INSERT INTO ") + table_ + QStringLiteral(" (") +
                        names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        places.join(QStringLiteral(", ")) + ')';
    return statement;
}

} // namespace vx
