#include "runtime/core/value.h"

#include "runtime/core/overloaded.h"

namespace vx {

namespace {

bool is_number(value_kind kind)
{
    return kind == value_kind::integer || kind == value_kind::decimal;
}

bool is_moment(value_kind kind)
{
    return kind == value_kind::date || kind == value_kind::datetime;
}

/// UTF-16 order differs from code-point order only where a surrogate meets a unit above them.
std::strong_ordering code_point_order(QStringView left, QStringView right)
{
    const auto weight = [](char16_t unit) {
        return unit >= 0xE000 ? unit - 0x800 : unit >= 0xD800 ? unit + 0x2000 : int(unit);
    };
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype at = 0; at < common; ++at)
        if (left[at] != right[at])
            return weight(left[at].unicode()) <=> weight(right[at].unicode());
    return left.size() <=> right.size();
}

/// A text read as the kind it stands beside; null where it is no such thing.
value read_as(const value& text, value_kind kind)
{
    switch (kind) {
    case value_kind::integer:
    case value_kind::decimal:
        return text.to_decimal();
    case value_kind::date:
        return text.to_date();
    case value_kind::time:
        return text.to_time();
    case value_kind::datetime:
        return text.to_datetime();
    case value_kind::null:
    case value_kind::text:
        break;
    }
    return text;
}

} // namespace

QString value::text() const
{
    return std::visit(overloaded{
                          [](std::monostate) { return QString(); },
                          [](const QString& text) { return text; },
                          [](std::int64_t number) { return QString::number(number); },
                          [](decimal number) { return number.text(); },
                          [](auto calendar) { return to_text(calendar); },
                      },
                      held_);
}

std::optional<std::int64_t> value::to_integer() const
{
    if (const auto* number = std::get_if<std::int64_t>(&held_))
        return *number;
    const auto number = to_decimal();
    if (!number)
        return std::nullopt;
    return number->truncated();
}

std::optional<decimal> value::to_decimal() const
{
    return std::visit(overloaded{
                          [](const QString& text) { return decimal::parse(text); },
                          [](std::int64_t number) { return std::optional<decimal>(number); },
                          [](decimal number) { return std::optional<decimal>(number); },
                          [](const auto&) { return std::optional<decimal>(); },
                      },
                      held_);
}

std::optional<date> value::to_date() const
{
    const auto moment = to_datetime();
    if (!moment)
        return std::nullopt;
    return date_of(*moment);
}

std::optional<time_of_day> value::to_time() const
{
    return std::visit(overloaded{
                          [](const QString& text) {
                              if (auto time = parse_time(text))
                                  return time;
                              // A date-time's time, but not a date's midnight.
                              const auto moment = text.contains(u' ') ? parse_datetime(text) : std::nullopt;
                              return moment ? std::optional(time_of(*moment)) : std::nullopt;
                          },
                          [](time_of_day time) { return std::optional(time); },
                          [](datetime moment) { return std::optional(time_of(moment)); },
                          [](const auto&) { return std::optional<time_of_day>(); },
                      },
                      held_);
}

std::optional<datetime> value::to_datetime() const
{
    return std::visit(overloaded{
                          [](const QString& text) { return parse_datetime(text); },
                          [](date day) { return std::optional(datetime{day}); },
                          [](datetime moment) { return std::optional(moment); },
                          [](const auto&) { return std::optional<datetime>(); },
                      },
                      held_);
}

bool operator==(const value& left, const value& right)
{
    if (is_number(left.kind()) && is_number(right.kind()))
        return left.to_decimal() == right.to_decimal();
    return left.held_ == right.held_;
}

std::partial_ordering compare(const value& left, const value& right)
{
    const value_kind kinds[] = {left.kind(), right.kind()};
    if (kinds[0] == value_kind::null || kinds[1] == value_kind::null)
        return std::partial_ordering::unordered;
    if (kinds[0] == value_kind::text && kinds[1] == value_kind::text)
        return code_point_order(left.text(), right.text());
    if (kinds[0] == value_kind::text)
        return compare(read_as(left, kinds[1]), right);
    if (kinds[1] == value_kind::text)
        return compare(left, read_as(right, kinds[0]));
    if (is_number(kinds[0]) && is_number(kinds[1]))
        return *left.to_decimal() <=> *right.to_decimal();
    if (is_moment(kinds[0]) && is_moment(kinds[1]))
        return *left.to_datetime() <=> *right.to_datetime();
    if (kinds[0] == value_kind::time && kinds[1] == value_kind::time)
        return *left.to_time() <=> *right.to_time();
    return std::partial_ordering::unordered;
}

} // namespace vx
