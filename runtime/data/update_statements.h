#pragma once

#include "runtime/data/stored_row.h"

namespace vx {

struct update_statement {
    QString sql;
    parameters bound;
    /// An update or delete that must find its row: none changed means another program changed or
    /// deleted it since it was read.
    bool must_change = false;
};

/// The statements that write rows of a data object back to its update table. Columns are written where
/// their database name belongs to that table; rows are found by the key columns' original values.
/// Every value is bound; names are quoted.
class update_statements {
public:
    explicit update_statements(const data_object& definition);

    bool has_table() const { return !table_.isEmpty(); }
    bool has_key() const { return !keys_.empty(); }
    /// Whether the row's new values differ from the original ones in a key column.
    bool key_changed(const stored_row& row) const;

    update_statement remove(const stored_row& row) const;
    /// Sets the changed columns; no statement (empty sql) where no written column changed.
    update_statement change(const stored_row& row) const;
    /// The columns that were given a value: changed ones and those holding an initial value. A key
    /// that the database assigns is never given one, and so is left to the database.
    update_statement insert(const stored_row& row) const;

private:
    struct written_column {
        std::size_t index;
        QString name; ///< quoted
    };
    QString where_key(const stored_row& row, parameters& bound) const;

    QString table_; ///< quoted
    std::vector<written_column> columns_;
    std::vector<written_column> keys_;
};

} // namespace vx
