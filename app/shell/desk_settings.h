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
///     created=              when this desk made its database; from then on it never makes another
///     [operators]
///     initial_password=     the password every new operator starts with
///     first_administrator_password=   the password of the administrator "01" of a new database
///
/// No password is built into the program: the first start draws the two at random, six digits each and
/// different from each other. Only the file's owner may read it.
struct desk_settings {
    QString path;
    QString connect = "DSN=vennox";
    QString credential;
    QString created;
    QString initial_password;
    QString first_administrator_password;
};

inline const QString settings_file_name = "vennox.ini";

/// Reads the settings from `file`. Where the file or a password is missing, the passwords are drawn and
/// the file is written, readable by its owner alone; a file that others may read is closed to them.
/// Nothing where the file cannot be read or written.
std::optional<desk_settings> load_settings(const QString& file);
/// Writes the file whole or not at all, readable by its owner alone.
[[nodiscard]] bool save_settings(const QString& file, const desk_settings& settings);

/// The settings that start-up read, for the rest of the run; as made until then.
const desk_settings& settings_in_use();
void use_settings(const desk_settings& settings);

} // namespace desk
