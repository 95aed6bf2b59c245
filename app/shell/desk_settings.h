#pragma once

#include <QString>

#include <optional>

namespace desk {

/// The settings of one installation, kept in vennox.ini in the working folder:
///
///     [database]
///     path=                 folder of the database file; empty means the working folder
///     connect=DSN=vennox    the connection's attributes, handed on as they stand
///     credential=           handed to the data source's registration; the embedded database needs none
///     created=              when this desk made its database
///     [operators]
///     initial_password=     the password every new operator starts with
///     first_administrator_password=   the password of the administrator "01" of a new database
///
/// No password is built into the program: the first start draws the two at random, six digits each and
/// different from each other. Only the file's owner may read it. The file is written first once the
/// first books are made, so that its being there means that books were made: from then on the desk
/// never makes new ones.
struct desk_settings {
    QString path;
    QString connect = "DSN=vennox";
    QString credential;
    QString created;
    QString initial_password;
    QString first_administrator_password;
};

inline const QString settings_file_name = "vennox.ini";

/// What reading the settings file found.
enum class settings_found {
    none,        ///< no file: a first start, with both passwords drawn and nothing written yet
    read,        ///< the file as it stands, with a missing initial password drawn and written
    unreadable,  ///< the file is there but cannot be read, or is no text
    no_database, ///< the file holds no [database] section
    unwritten,   ///< a missing initial password could not be written into the file
};

struct settings_reading {
    settings_found found = settings_found::none;
    desk_settings settings; ///< what was read, or the first start's; nothing else may be used
};

/// Reads the settings from `file`; a file that others may read is closed to them. A file that is there
/// but damaged (unreadable, or without its [database] section) is never taken for a first start, and is
/// left exactly as it is.
settings_reading load_settings(const QString& file);
/// What `file` holds as it stands, changing nothing: none where it is missing.
settings_reading read_settings(const QString& file);
/// Writes the file whole or not at all, readable by its owner alone.
[[nodiscard]] bool save_settings(const QString& file, const desk_settings& settings);

/// The settings that start-up read, for the rest of the run; as made until then.
const desk_settings& settings_in_use();
void use_settings(const desk_settings& settings);

} // namespace desk
