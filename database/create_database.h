#pragma once

#include <QString>

namespace books {

/// Makes the desk's database at `path` where there is none: the schema, the department "01" and the
/// administrator "01", whose 口令 is `administrator_password_hash` as given. Hashing the password is
/// the caller's, so no password passes through here.
///
/// The file is built beside `path` and renamed into place, so it appears there whole or not at all.
/// False where `path` exists already (the file is then left untouched) or the file cannot be made.
[[nodiscard]] bool create_database(const QString& path, const QString& administrator_password_hash);

} // namespace books
