#pragma once

#include "runtime/data/stored_row.h"

namespace vx {

/// What the updates of one open transaction marked as saved, so that a rollback can give the rows back
/// the state they had before: their statuses, originals and changed columns, and the deleted rows. The
/// store marks rows saved as soon as an update succeeds, so that a second update in the same transaction
/// does not write them twice; they are saved for good only when the transaction commits.
///
/// Owned by the store's rows; it refers to their deleted buffer and to rows by weak reference, so that a
/// row dropped since (by a reset or a new retrieve) is simply passed over.
class update_journal {
public:
    explicit update_journal(row_list& deleted) : deleted_(deleted) {}

    /// Call just before the row is marked saved.
    void remember(const row_pointer& row);
    /// The rows that an update deleted from the table, before they leave the deleted buffer.
    void remember_deleted(const row_list& rows);

    /// After a rollback: every remembered row is unsaved again and the deleted rows are back. What was
    /// changed since the update stays changed.
    void restore();
    /// After a commit, or when the rows it refers to are dropped.
    void clear();

    /// Whether the store waits to hear how the open transaction ends.
    bool waiting = false;

private:
    struct saved_row {
        std::weak_ptr<stored_row> row;
        row_status status;
        std::vector<value> originals;
        std::vector<bool> modified;
    };
    row_list& deleted_;
    std::vector<saved_row> saved_;
    row_list deleted_rows_;
};

} // namespace vx
