/*
 * Keeps a process-wide table from data source names to absolute database paths, and finds the
 * source name inside a connection's parameter string. Registering, removing and looking up must
 * normalise the name alike, trimmed and case-folded, or an entry could not be found again. The
 * parameter string is parsed in two levels by the same scanner: comma-separated items first, then
 * the semicolon-separated attributes inside one item's value. Parsing does not consult the table,
 * so the name it returns may not be registered.
 */
#include "runtime/sql/data_source.h"

#include <QFileInfo>
#include <QHash>

namespace vx {

namespace {

QHash<QString, QString>& registered()
{
    static QHash<QString, QString> sources;
    return sources;
}

/// Reads a value from `at` up to `stop`. It may be enclosed in one of `quotes` ("{" closing with "}"),
/// which keeps `stop` inside it; a doubled closing character inside stands for itself.
QString read_value(QStringView text, qsizetype& at, QChar stop, QStringView quotes)
{
    while (at < text.size() && text[at].isSpace())
        ++at;
    if (at == text.size() || !quotes.contains(text[at])) {
        const qsizetype start = at;
        while (at < text.size() && text[at] != stop)
            ++at;
        return text.sliced(start, at - start).trimmed().toString();
    }
    // With stop ';' and quotes "{", {a;b} reads as a;b and {a}}b} as a}b; without a closing
    // character the value runs to the end of the text.
    const QChar close = text[at] == u'{' ? u'}' : text[at];
    QString result;
    for (++at; at < text.size(); ++at) {
        if (text[at] != close)
            result += text[at];
        else if (at + 1 < text.size() && text[at + 1] == close)
            result += text[++at];
        else
            break;
    }
    while (at < text.size() && text[at] != stop)
        ++at;
    return result;
}

/// The value of the first item called `name` in "name=value<stop>name=value...".
std::optional<QString> item(QStringView text, QStringView name, QChar stop, QStringView quotes)
{
    for (qsizetype at = 0; at < text.size(); ++at) { // each turn ends on a stop
        const qsizetype equals = text.indexOf(u'=', at);
        const qsizetype next = text.indexOf(stop, at);
        if (equals < 0)
            return std::nullopt;
        // An entry without '=' is passed over: in Trusted;DSN=x the stop at 7 comes before the '='
        // at 11, so "Trusted;DSN" is not taken for a key.
        if (next >= 0 && next < equals) {
            at = next;
            continue;
        }
        const QStringView key = text.sliced(at, equals - at).trimmed();
        at = equals + 1;
        // The value is read even under another key, so that a stop inside its quotes is not
        // mistaken for the end of the item.
        QString found = read_value(text, at, stop, quotes);
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return found;
    }
    return std::nullopt;
}

} // namespace

bool register_data_source(const QString& name, const QString& file)
{
    if (name.trimmed().isEmpty() || file.isEmpty())
        return false;
    registered().insert(name.trimmed().toCaseFolded(), QFileInfo(file).absoluteFilePath());
    return true;
}

bool remove_data_source(const QString& name)
{
    return registered().remove(name.trimmed().toCaseFolded()) > 0;
}

std::optional<QString> data_source_file(const QString& name)
{
    const auto found = registered().constFind(name.trimmed().toCaseFolded());
    if (found == registered().cend())
        return std::nullopt;
    return *found;
}

std::optional<QString> data_source_named_in(QStringView dbparm)
{
    const auto connect_string = item(dbparm, u"ConnectString", u',', u"'\"");
    if (!connect_string)
        return std::nullopt;
    auto name = item(*connect_string, u"DSN", u';', u"{");
    if (!name || name->trimmed().isEmpty())
        return std::nullopt;
    return name->trimmed();
}

} // namespace vx
