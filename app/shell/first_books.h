#pragma once

#include "app/shell/desk_settings.h"

namespace desk {

inline const QString database_file_name = "database.db";

/// The database file that the settings point to.
QString database_file(const desk_settings& settings);

/// Makes the first set of books: where the settings record no database yet and there is no file, the
/// database is made whole or not at all, with the administrator "01" whose password is
/// first_administrator_password. From then on, and also where a file was there already, the settings
/// record `created`, so that a missing or broken file is never silently replaced by empty books.
/// False where the database or the settings file cannot be written.
[[nodiscard]] bool prepare_books(desk_settings& settings, const QString& settings_file);

} // namespace desk
