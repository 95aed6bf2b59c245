/*
 * Makes the database first and the settings file last, because the settings file's presence stops
 * any later run from making books. A database found without settings is kept, and only the
 * settings are written.
 */
#include "app/shell/first_books.h"

#include "app/common/password.h"
#include "database/create_database.h"
#include "runtime/core/clock.h"

#include <QDir>
#include <QFileInfo>

namespace desk {

QString database_file(const desk_settings& settings)
{
    return QDir(settings.path.isEmpty() ? QDir::currentPath() : settings.path).filePath(database_file_name);
}

bool prepare_books(desk_settings& settings, const QString& settings_file)
{
    if (QFileInfo::exists(settings_file))
        return true;
    const QString file = database_file(settings);
    if (!QFileInfo::exists(file)) {
        const auto hash = hash_password(settings.first_administrator_password);
        // Without a hash the database is not created and no settings are saved.
        if (!hash || !books::create_database(file, *hash))
            return false;
    }
    settings.created = vx::to_text(vx::now());
    return save_settings(settings_file, settings);
}

} // namespace desk
