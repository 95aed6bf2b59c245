#include "app/shell/desk_settings.h"

#include "runtime/core/file_writer.h"
#include "runtime/core/owner_only.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <map>
#include <optional>

namespace desk {

namespace {

using vx::owner_only;
constexpr QFileDevice::Permissions others = vx::group_and_others;

using ini_entries = std::map<QString, QString>; // "section/key" to value; "section/" for each section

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
            entries[section + u'/'];
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            entries[section + u'/' + line.first(equals).trimmed().toLower()] =
                line.sliced(equals + 1).trimmed();
    }
    return entries;
}

/// Whether a "[section]" line was there, empty or not.
bool has_section(const ini_entries& entries, const QString& section)
{
    return entries.contains(section + u'/');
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

/// Draws the initial password where it is missing, and at the first start the administrator's too;
/// the two passwords never agree. Whether the initial password was drawn.
bool draw_missing_passwords(desk_settings& settings, bool first_start)
{
    const bool missing = settings.initial_password.isEmpty();
    if (missing)
        settings.initial_password = six_digits();
    while (first_start && (settings.first_administrator_password.isEmpty() ||
                           settings.first_administrator_password == settings.initial_password))
        settings.first_administrator_password = six_digits();
    return missing;
}

/// The file's text; nothing where it cannot be read whole or is not UTF-8.
std::optional<QString> read_text(QFile& reading)
{
    if (!reading.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = reading.readAll();
    if (reading.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError() || text.contains(QChar(0)))
        return std::nullopt;
    return text;
}

desk_settings& current_settings()
{
    static desk_settings settings;
    return settings;
}

} // namespace

settings_reading read_settings(const QString& file)
{
    if (!QFileInfo::exists(file))
        return {};
    QFile reading(file);
    const std::optional<QString> text = read_text(reading);
    if (!text)
        return {settings_found::unreadable, {}};
    const ini_entries entries = parse_ini(*text);
    if (!has_section(entries, "database"))
        return {settings_found::no_database, {}};
    settings_reading result{settings_found::read, {}};
    desk_settings& settings = result.settings;
    settings.path = value_of(entries, "database/path");
    settings.connect = value_of(entries, "database/connect", settings.connect);
    settings.credential = value_of(entries, "database/credential");
    settings.created = value_of(entries, "database/created");
    settings.initial_password = value_of(entries, "operators/initial_password");
    settings.first_administrator_password = value_of(entries, "operators/first_administrator_password");
    return result;
}

settings_reading load_settings(const QString& file)
{
    settings_reading result = read_settings(file);
    desk_settings& settings = result.settings;
    if (result.found == settings_found::none) {
        (void)draw_missing_passwords(settings, true);
        return result;
    }
    if (result.found != settings_found::read)
        return result;
    if ((QFile::permissions(file) & others) && !QFile::setPermissions(file, owner_only))
        result.found = settings_found::unwritten;
    else if (draw_missing_passwords(settings, false) && !save_settings(file, settings))
        result.found = settings_found::unwritten;
    return result;
}

bool save_settings(const QString& file, const desk_settings& settings)
{
    // The file is closed to others before a password is in it, and a start cut short leaves either
    // the settings before or these, whole.
    vx::file_writer writing(file, vx::file_writer::existing::replaced, owner_only);
    if (!writing.open())
        return false;
    QString text = QString("[database]\n"
                           "path=%1\n"
                           "connect=%2\n"
                           "credential=%3\n"
                           "created=%4\n"
                           "\n"
                           "[operators]\n"
                           "initial_password=%5\n")
                       .arg(settings.path, settings.connect, settings.credential, settings.created,
                            settings.initial_password);
    // Once dead, the administrator's first password is left out.
    if (!settings.first_administrator_password.isEmpty())
        text += "first_administrator_password=" + settings.first_administrator_password + "\n";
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
