/*
 * Fits a value to a column's type, or answers nothing where it does not fit. Numbers of both kinds
 * go through limited_number, text is measured in characters, and dates and times are only
 * converted. An empty optional means refusal, while a null value inside it is a success.
 */
#include "runtime/core/column_type.h"

#include "runtime/core/text.h"

namespace vx {

namespace {

/// Digits before the point, the 0 of a fraction among them.
int whole_digits(decimal number)
{
    const std::int64_t whole = number.truncated();
    return whole == 0 ? 1 : int(QString::number(whole).remove(u'-').size());
}

/// Spelt out: a value is also made from an empty optional, as null.
template <class T>
std::optional<value> held(const std::optional<T>& maybe)
{
    if (!maybe)
        return std::nullopt;
    return value(*maybe);
}

std::optional<value> limited_number(std::optional<decimal> number, column_type type)
{
    if (!number)
        return std::nullopt;
    // Rounding comes before the digit count because it can add a digit: 99.995 with two places
    // becomes 100.00, too large for a size of 2.
    const decimal rounded = number->rounded(type.places);
    if (type.size > 0 && whole_digits(rounded) > type.size)
        return std::nullopt;
    if (type.kind == value_kind::integer)
        return value(rounded.truncated());
    return value(rounded);
}

} // namespace

std::optional<value> convert(const value& given, column_type type)
{
    if (given.is_null())
        return value();
    if (type.kind == value_kind::text) {
        const QString text = given.text();
        if (type.size > 0 && character_count(text) > type.size)
            return std::nullopt;
        return value(text);
    }
    // Must come before the switch, where empty text would go to the conversions instead of
    // becoming null.
    if (given.kind() == value_kind::text && given.text().isEmpty())
        return value();
    switch (type.kind) {
    case value_kind::integer:
        // Places are forced to 0, so 2.5 is rounded to 3 before truncated() takes the whole part.
        return limited_number(given.to_decimal(), {type.kind, type.size, 0});
    case value_kind::decimal:
        return limited_number(given.to_decimal(), type);
    case value_kind::date:
        return held(given.to_date());
    case value_kind::time:
        return held(given.to_time());
    case value_kind::datetime:
        return held(given.to_datetime());
    case value_kind::null:
    case value_kind::text:
        break;
    }
    return std::nullopt;
}

} // namespace vx
