#pragma once

#include "runtime/core/value.h"

namespace vx {

/// What a column can hold.
struct column_type {
    value_kind kind = value_kind::text;
    /// Most characters of a text, or most digits before the point of a number; 0 for no limit.
    int size = 0;
    /// Places that a decimal is rounded to.
    int places = 0;
};

constexpr column_type char_type(int characters)
{
    return {value_kind::text, characters};
}

constexpr column_type decimal_type(int places, int digits = 0)
{
    return {value_kind::decimal, digits, places};
}

inline constexpr column_type long_type{value_kind::integer};
inline constexpr column_type date_type{value_kind::date};
inline constexpr column_type time_type{value_kind::time};
inline constexpr column_type datetime_type{value_kind::datetime};

/// The value as a column of that type holds it. Null stays null, and the empty text is null for every
/// type but text. Nothing where it is no such value or is too large: nothing is ever cut to fit.
std::optional<value> convert(const value& given, column_type type);

} // namespace vx
