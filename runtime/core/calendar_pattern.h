#pragma once

#include "runtime/core/calendar.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vx {

// What display formats and edit masks share: the places of a date or a time within a pattern.

enum class calendar_field { year, month, day, hour, minute, second };

/// A run of two or more of one of the letters Y, M, D, H and S, in either case.
struct calendar_place {
    qsizetype start = 0;
    qsizetype length = 0;
    calendar_field field = calendar_field::year;
};

/// The places of a pattern from left to right. MM after HH or before SS is the minute, else the month.
std::vector<calendar_place> calendar_places(QStringView pattern);
bool has_date_places(const std::vector<calendar_place>& places);

/// A moment taken apart, indexed by calendar_field.
using calendar_parts = std::array<int, 6>;
calendar_parts parts_of(datetime moment);
/// Nothing for a day or a time that does not exist, or a year outside 1 to 9999.
std::optional<datetime> moment_of(const calendar_parts& parts);

/// The pattern with each place showing its part in as many digits as the place is long.
QString filled(QStringView pattern, const std::vector<calendar_place>& places, const calendar_parts& parts);

} // namespace vx
