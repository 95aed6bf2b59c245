#include "dialogs/find_condition.h"

#include "runtime/core/expression.h"

item_kind kind_of(const QString& xmtype)
{
    const QString start = xmtype.left(4);
    if (start == "char")
        return item_kind::text;
    if (start == "date")
        return xmtype.right(4) == "time" ? item_kind::datetime : item_kind::date;
    if (start == "deci" || start == "long" || start == "numb")
        return item_kind::number;
    if (start == "time")
        return item_kind::time;
    return item_kind::other;
}

QString containing(const QString& item, const QString& part)
{
    return item + " like " + vx::pattern_containing(part);
}

namespace {

/// The typed bound as a value of the kind; null, which nothing equals or exceeds, where it is none.
vx::value bound(item_kind kind, const QString& typed)
{
    const QString text = typed.trimmed();
    switch (kind) {
    case item_kind::date:
        return vx::value(vx::parse_date(text));
    case item_kind::datetime:
        return vx::value(vx::parse_datetime(text));
    case item_kind::number:
        return vx::value(vx::value(text).to_decimal());
    case item_kind::time:
        return vx::value(vx::parse_time(text));
    case item_kind::text:
    case item_kind::other:
        break;
    }
    return {};
}

} // namespace

std::optional<QString> between(const QString& item, item_kind kind, const QString& from, const QString& to)
{
    if (kind == item_kind::text || kind == item_kind::other)
        return std::nullopt;
    return item + ">=" + vx::literal(bound(kind, from)) + " AND " + item +
           "<=" + vx::literal(bound(kind, to));
}
