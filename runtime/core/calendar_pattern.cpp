/*
 * Finds the date and time places in a pattern and converts between a moment, its six parts and the
 * filled-in text. The places from calendar_places tell filled where to write, and their field is
 * also the index into calendar_parts. The order of calendar_field must therefore match the order
 * in which parts_of and moment_of list the parts.
 */
#include "runtime/core/calendar_pattern.h"

#include <algorithm>

namespace vx {

using namespace std::chrono;

namespace {

std::optional<calendar_field> field_of_letter(QChar letter)
{
    switch (letter.toLower().unicode()) {
    case u'y':
        return calendar_field::year;
    case u'm':
        return calendar_field::month;
    case u'd':
        return calendar_field::day;
    case u'h':
        return calendar_field::hour;
    case u's':
        return calendar_field::second;
    default:
        return std::nullopt;
    }
}

} // namespace

std::vector<calendar_place> calendar_places(QStringView pattern)
{
    std::vector<calendar_place> places;
    for (qsizetype at = 0; at < pattern.size();) {
        const auto field = field_of_letter(pattern[at]);
        qsizetype end = at + 1;
        while (field && end < pattern.size() && pattern[end].toLower() == pattern[at].toLower())
            ++end;
        // A single letter is left as plain text in the pattern; it takes two to make a place.
        if (field && end - at >= 2)
            places.push_back({at, end - at, *field});
        at = end;
    }
    // M is first taken as the month and settled here by its neighbours among the places, whatever
    // separators lie between. In "YYYY-MM-DD HH:MM:SS" the first MM stands between year and day
    // and stays the month; the second follows the hour and becomes the minute.
    for (std::size_t at = 0; at < places.size(); ++at) {
        const bool after_hour = at > 0 && places[at - 1].field == calendar_field::hour;
        const bool before_second = at + 1 < places.size() && places[at + 1].field == calendar_field::second;
        if (places[at].field == calendar_field::month && (after_hour || before_second))
            places[at].field = calendar_field::minute;
    }
    return places;
}

bool has_date_places(const std::vector<calendar_place>& places)
{
    // Relies on year, month and day coming first in calendar_field.
    return std::any_of(places.begin(), places.end(),
                       [](const calendar_place& place) { return place.field <= calendar_field::day; });
}

calendar_parts parts_of(datetime moment)
{
    const year_month_day day{date_of(moment)};
    const hh_mm_ss time{time_of(moment)};
    return {int(day.year()),           int(unsigned(day.month())),  int(unsigned(day.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

std::optional<datetime> moment_of(const calendar_parts& parts)
{
    const auto [y, m, d, hh, mm, ss] = parts;
    const auto within = [](int part, int least, int most) { return part >= least && part <= most; };
    // The ranges are tested on the ints, before the conversion to chrono's small unsigned month
    // and day, which do not hold large numbers reliably. The ok() below then catches days such as
    // 30 February.
    if (!within(y, 1, 9999) || !within(m, 1, 12) || !within(d, 1, 31) || !within(hh, 0, 23) ||
        !within(mm, 0, 59) || !within(ss, 0, 59))
        return std::nullopt;
    const year_month_day day{year{y}, month(unsigned(m)), std::chrono::day(unsigned(d))};
    if (!day.ok())
        return std::nullopt;
    return local_days{day} + hours{hh} + minutes{mm} + seconds{ss};
}

QString filled(QStringView pattern, const std::vector<calendar_place>& places, const calendar_parts& parts)
{
    QString text = pattern.toString();
    for (const calendar_place& place : places) {
        int number = parts[std::size_t(place.field)];
        // Digits are written from the right, so 5 in two digits is "05", and a place too short
        // keeps the low digits: 2024 in "YY" is "24".
        for (qsizetype at = place.start + place.length - 1; at >= place.start; --at) {
            text[at] = QChar(u'0' + number % 10);
            number /= 10;
        }
    }
    return text;
}

} // namespace vx
