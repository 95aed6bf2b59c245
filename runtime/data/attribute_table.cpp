#include "runtime/data/attribute_table.h"

namespace vx {

std::optional<int> integer_value(const QString& given)
{
    bool number = false;
    const int read = given.trimmed().toInt(&number);
    return number ? std::optional<int>(read) : std::nullopt;
}

std::optional<bool> flag_value(const QString& given)
{
    const QString word = given.trimmed().toLower();
    if (word == u"yes" || word == u"true" || word == u"1")
        return true;
    if (word == u"no" || word == u"false" || word == u"0")
        return false;
    return std::nullopt;
}

QString yes_no(bool flag)
{
    return flag ? QStringLiteral("yes") : QStringLiteral("no");
}

QString refused(const QString& given, QStringView expected)
{
    return QStringLiteral("'%1' is not %2").arg(given, expected);
}

conditional_value split_conditional(const QString& given)
{
    const qsizetype tab = given.indexOf('\t');
    if (tab < 0)
        return {given, {}};
    return {given.left(tab), given.mid(tab + 1).trimmed()};
}

} // namespace vx
