#pragma once

#include "runtime/data/data_store.h"

#include <memory>
#include <vector>

namespace vx {

/// One row of a data store: what it holds now and what it held when it was last read or saved.
struct stored_row {
    std::vector<value> values;
    /// As read or last saved; null throughout for a row that never was.
    std::vector<value> originals;
    /// Columns given a value since the row was read or saved.
    std::vector<bool> modified;
    row_status status = row_status::not_modified;
    bool selected = false;

    bool is_new() const { return status == row_status::new_row || status == row_status::new_modified; }
    /// Marks the row as the table now holds it.
    void mark_saved();
};

/// Rows are shared so that an update can find them again after they moved between buffers or were sorted.
using row_pointer = std::shared_ptr<stored_row>;
using row_list = std::vector<row_pointer>;

} // namespace vx
