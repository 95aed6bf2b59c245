#pragma once

#include "app/common/desk.h"
#include "app/settlement/condition_row.h"
#include "app/settlement/settlement_kind.h"
#include "runtime/data/data_store.h"
#include "runtime/sql/transaction.h"

namespace desk {

// Only the latest settlement of a kind may leave the books, so that no later settlement is left
// resting on one that is gone. Rows of the other kinds do not count: the latest day may go although a
// month covers it, and that month keeps its amount.

struct [[nodiscard]] deletion_ruling {
    enum verdict verdict = verdict::failed;
    QString notice; ///< where refused: the kind's delete_refusal
};

/// Whether the settlement of `flag` may be staged for deletion: no later flag of its kind is stored.
deletion_ruling may_delete(transaction& books, const settlement_kind& kind, const QString& flag);

/// Writes the deletions staged in a records list of the kind and commits, all under the write lock,
/// after asking the guard again: a settlement made since the deletion was staged refuses the save.
/// Refused or failed, nothing is deleted and the deletions stay staged. Accepted where none is staged.
deletion_ruling save_deletions(transaction& books, const settlement_kind& kind, data_store& list);

} // namespace desk
