#pragma once

#include "runtime/core/expression.h"
#include "runtime/data/data_store.h"
#include "runtime/data/stored_row.h"
#include "runtime/data/update_journal.h"

#include <QHash>

#include <map>

namespace vx {

/// The state behind a data store.
struct data_store::rows {
    rows() : journal(std::make_shared<update_journal>(deleted)) {}

    data_object definition;
    bool has_definition = false;
    transaction* database = nullptr;
    parameters arguments;
    data_store_observer* observer = nullptr;

    row_list primary;
    row_list filtered;
    row_list deleted;
    int current = 0;
    QString filter;
    QString sort;
    /// Shared with the transaction's end notice, which must not outlive the store.
    std::shared_ptr<update_journal> journal;

    // Worked out on demand from the definition, and dropped with it.
    mutable QHash<QString, std::optional<expression>> parsed;
    /// The drop-down data windows, by the lower-cased name of the column object.
    mutable std::map<QString, std::unique_ptr<data_store>> children;
    /// By column index, the first primary row that holds each text; made by find_item, dropped with
    /// any change of the rows.
    mutable std::map<std::size_t, QHash<QString, int>> text_rows;
    /// Computed fields that refer to each other end here rather than in a stack overflow.
    mutable int evaluation_depth = 0;

    /// The row, or runtime_fault for a number outside the primary rows.
    stored_row& at(int row) const;
    std::size_t column_index(int column) const;
    row_pointer new_row() const;
    /// Drops every row, deleted ones and what the next update would write included.
    void drop_rows();
    /// Drops what was derived from the definition; keeps the rows.
    void forget_derived();
    /// Drops what was derived from the rows and tells the observer.
    void rows_changed() const;
};

} // namespace vx
