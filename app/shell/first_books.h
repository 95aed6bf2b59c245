#pragma once

#include "app/shell/desk_settings.h"

namespace desk {

inline const QString database_file_name = "database.db";

/// The database file that the settings point to.
QString database_file(const desk_settings& settings);

/// Makes the first set of books where there is no settings file yet: the database, where there is no
/// file either, whole or not at all, with the administrator "01" whose password is
/// first_administrator_password; then the settings file, which records `created`. Where the settings
/// file is there, nothing is made, so that a missing or broken database is reported and never silently
/// replaced by empty books. False where the database or the settings file cannot be written.
[[nodiscard]] bool prepare_books(desk_settings& settings, const QString& settings_file);

} // namespace desk
