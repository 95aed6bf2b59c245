#include "app/shell/desk_settings.h"

#include "runtime/core/file_writer.h"
#include "runtime/core/owner_only.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <map>

namespace desk {

namespace {

using vx::owner_only;
constexpr QFileDevice::Permissions others = vx::group_and_others;

using ini_entries = std::map<QString, QString>; // "section/key" to value

/// "[section]" lines and "key=value" lines; blank lines and those starting with ";" or "#" say nothing.
ini_entries parse_ini(const QString& text)
{
    ini_entries entries;
    QString section;
    for (const QString& raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.sliced(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            entries[section + u'/' + line.first(equals).trimmed().toLower()] =
                line.sliced(equals + 1).trimmed();
    }
    return entries;
}

QString value_of(const ini_entries& entries, const QString& key, const QString& otherwise = {})
{
    const auto found = entries.find(key);
    return found == entries.end() ? otherwise : found->second;
}

QString six_digits()
{
    return QString::number(QRandomGenerator::system()->bounded(100000, 1000000));
}

/// Draws what is missing; the two passwords never agree.
bool draw_missing_passwords(desk_settings& settings)
{
    const bool missing =
        settings.initial_password.isEmpty() || settings.first_administrator_password.isEmpty();
    if (settings.initial_password.isEmpty())
        settings.initial_password = six_digits();
    while (settings.first_administrator_password.isEmpty() ||
           settings.first_administrator_password == settings.initial_password)
        settings.first_administrator_password = six_digits();
    return missing;
}

desk_settings& current_settings()
{
    static desk_settings settings;
    return settings;
}

} // namespace

std::optional<desk_settings> load_settings(const QString& file)
{
    desk_settings settings;
    if (QFileInfo::exists(file)) {
        QFile reading(file);
        if (!reading.open(QIODevice::ReadOnly))
            return std::nullopt;
        const ini_entries entries = parse_ini(QString::fromUtf8(reading.readAll()));
        settings.path = value_of(entries, "database/path");
        settings.connect = value_of(entries, "database/connect", settings.connect);
        settings.credential = value_of(entries, "database/credential");
        settings.created = value_of(entries, "database/created");
        settings.initial_password = value_of(entries, "operators/initial_password");
        settings.first_administrator_password = value_of(entries, "operators/first_administrator_password");
        if ((reading.permissions() & others) && !reading.setPermissions(owner_only))
            return std::nullopt;
    }
    if (draw_missing_passwords(settings) && !save_settings(file, settings))
        return std::nullopt;
    return settings;
}

bool save_settings(const QString& file, const desk_settings& settings)
{
    // The file is closed to others before a password is in it, and a start cut short leaves either
    // the settings before or these, whole.
    vx::file_writer writing(file, vx::file_writer::existing::replaced, owner_only);
    if (!writing.open())
        return false;
    const QString text = QString("[database]\n"
                                 "path=%1\n"
                                 "connect=%2\n"
                                 "credential=%3\n"
                                 "created=%4\n"
                                 "\n"
                                 "[operators]\n"
                                 "initial_password=%5\n"
                                 "first_administrator_password=%6\n")
                             .arg(settings.path, settings.connect, settings.credential, settings.created,
                                  settings.initial_password, settings.first_administrator_password);
    const QByteArray bytes = text.toUtf8();
    return writing.write(bytes) == bytes.size() && writing.commit();
}

const desk_settings& settings_in_use()
{
    return current_settings();
}

void use_settings(const desk_settings& settings)
{
    current_settings() = settings;
}

} // namespace desk
