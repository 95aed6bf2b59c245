#pragma once

// Values for the fuzzers: every kind, in the ranges the desk's values come from.

#include "runtime/core/decimal.h"
#include "runtime/core/value.h"

#include <cstdint>

namespace fuzz {

/// A value of the kind that `kind` picks, made from `text`, or from `number` where text says nothing:
/// dates and times from the years 1 to 9999.
inline vx::value value_of(std::uint8_t kind, const QString& text, std::int64_t number)
{
    constexpr std::int64_t seconds_in_years = 315537897600; // from 0001-01-01 to 10000-01-01
    const std::int64_t seconds = (number % seconds_in_years + seconds_in_years) % seconds_in_years;
    const vx::datetime moment = vx::datetime{std::chrono::seconds{seconds - 62135596800}};
    switch (kind % 7) {
    case 0:
        return {};
    case 1:
        return text;
    case 2:
        return number;
    case 3:
        return vx::decimal::parse(text).value_or(vx::decimal::from_units(number, kind / 7 % 13));
    case 4:
        return std::chrono::floor<std::chrono::days>(moment);
    case 5:
        return vx::time_of_day{seconds % 86400};
    default:
        return moment;
    }
}

} // namespace fuzz
