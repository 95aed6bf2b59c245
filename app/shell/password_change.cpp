/*
 * Checks a password change and stores it in two separate steps. The write does not repeat the
 * check, so callers must have had `ready` first.
 */
#include "app/shell/password_change.h"

#include "app/common/password.h"

namespace desk {

password_change_check check_password_change(const QString& signed_in_hash, const QString& current,
                                            const QString& fresh, const QString& confirmation)
{
    // Tested first, so a wrong current password is reported even where the new ones differ too.
    if (!password_matches(signed_in_hash, current))
        return password_change_check::wrong_current;
    if (fresh != confirmation)
        return password_change_check::mismatch;
    return password_change_check::ready;
}

std::optional<QString> write_password(vx::transaction& database, const QString& code, const QString& fresh)
{
    const auto hash = hash_password(fresh);
    // Exactly one row must change; 0 means that no operator has this code.
    if (!hash || database.execute("UPDATE 操作人员 SET 口令 = ? WHERE 编号 = ?", {*hash, code}).rows != 1)
        return std::nullopt;
    return hash;
}

} // namespace desk
