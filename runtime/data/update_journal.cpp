#include "runtime/data/update_journal.h"

#include <algorithm>

namespace vx {

void update_journal::remember(const row_pointer& row)
{
    saved_.push_back({row, row->status, row->originals, row->modified});
}

void update_journal::remember_deleted(const row_list& rows)
{
    deleted_rows_.insert(deleted_rows_.end(), rows.begin(), rows.end());
}

void update_journal::restore()
{
    // Latest first, so that a row saved by two updates ends with the state from before the first.
    for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved) {
        const row_pointer row = saved->row.lock();
        if (!row)
            continue;
        const auto in_deleted = std::find(deleted_.begin(), deleted_.end(), row);
        if (in_deleted != deleted_.end() &&
            (saved->status == row_status::new_row || saved->status == row_status::new_modified)) {
            // Deleted after it was inserted: the table never kept it, so there is nothing to delete.
            deleted_.erase(in_deleted);
            continue;
        }
        row->status = saved->status;
        row->originals = saved->originals;
        for (std::size_t column = 0; column < row->modified.size() && column < saved->modified.size();
             ++column)
            row->modified[column] = row->modified[column] || saved->modified[column];
    }
    for (auto row = deleted_rows_.rbegin(); row != deleted_rows_.rend(); ++row) {
        if (std::find(deleted_.begin(), deleted_.end(), *row) == deleted_.end())
            deleted_.insert(deleted_.begin(), *row);
    }
    clear();
}

void update_journal::clear()
{
    saved_.clear();
    deleted_rows_.clear();
}

} // namespace vx
