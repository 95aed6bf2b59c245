#pragma once

#include <QString>

#include <optional>

#include "app/common/desk.h"

namespace desk {

// An operator's 口令 is stored as a salted Argon2id hash in its text form ("$argon2id$..."), never as
// typed. Checking takes about a tenth of a second, which is felt only at sign-in.

/// The stored form of a password; nothing where the hash could not be made (out of memory).
std::optional<QString> hash_password(const QString& typed);
/// Whether `typed` is the password behind `stored`. A stored text that is no hash matches nothing.
bool password_matches(const QString& stored, const QString& typed);
/// Whether a stored 口令 is already a hash, rather than a password carried over in the clear.
bool is_password_hash(const QString& stored);

} // namespace desk
