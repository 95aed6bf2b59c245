#pragma once

#include "app/common/desk.h"
#include "runtime/sql/transaction.h"

#include <optional>

namespace desk {

/// What a single-value select found: nothing for no row or a null, and `failed` where the statement
/// failed, which the books never take for an answer.
template <class T>
struct [[nodiscard]] lookup {
    std::optional<T> found;
    bool failed = false;
};

/// The first column of the one row that `sql` selects.
lookup<value> look_up(transaction& books, const QString& sql, const parameters& bound = {});
/// As a moment; a value that is no moment counts as a failure.
lookup<datetime> look_up_moment(transaction& books, const QString& sql, const parameters& bound = {});
/// As text; nothing for the empty text as for null.
lookup<QString> look_up_text(transaction& books, const QString& sql, const parameters& bound = {});
/// A count; no row counts 0.
lookup<std::int64_t> look_up_count(transaction& books, const QString& sql, const parameters& bound = {});

} // namespace desk
