#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace vx {

// The desk keeps wall-clock time to the second and knows no time zones.
using date = std::chrono::local_days;
using datetime = std::chrono::local_seconds;
/// Since midnight.
using time_of_day = std::chrono::seconds;

date date_of(datetime moment);
time_of_day time_of(datetime moment);

/// "YYYY-MM-DD", "HH:MM:SS" and "YYYY-MM-DD HH:MM:SS": the forms in the database.
QString to_text(date day);
QString to_text(time_of_day time);
QString to_text(datetime moment);

// These read the forms above, also without leading zeros or seconds and with "/" in a date.
// They answer nothing for any other text and for a day or time that does not exist.
std::optional<date> parse_date(QStringView text);
std::optional<time_of_day> parse_time(QStringView text);
/// A date alone means its midnight.
std::optional<datetime> parse_datetime(QStringView text);

} // namespace vx
