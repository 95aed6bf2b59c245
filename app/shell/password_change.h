#pragma once

#include "runtime/sql/transaction.h"

#include <optional>

namespace desk {

enum class password_change_check {
    wrong_current, ///< "您输入的原口令错误,请重新输入!"
    mismatch,      ///< "您输入的新口令再核对是无效,请重新输入!"
    ready,
};

/// Checks a change of password before anything is written: `current` against the hash the operator
/// signed in with (kouling), then `fresh` against `confirmation`, both exactly.
password_change_check check_password_change(const QString& signed_in_hash, const QString& current,
                                            const QString& fresh, const QString& confirmation);

/// Stores the hash of `fresh` as 口令 of the operator `code`, without committing, and answers that
/// hash. Nothing where it could not be made or no row was changed: then the change has failed.
std::optional<QString> write_password(vx::transaction& database, const QString& code, const QString& fresh);

} // namespace desk
