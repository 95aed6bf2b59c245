/*
 * Splits a moment into its day and time of day, writes them as text and reads them back. The
 * parsers walk the text with one position that read_number and read_character move forward, and
 * succeed only if it ends at the end of the text, so trailing characters are refused. The datetime
 * forms are put together from the date and time forms.
 */
#include "runtime/core/calendar.h"

namespace vx {

using namespace std::chrono;

namespace {

/// Reads a number of `fewest` to `most` digits at `at`, moving past it.
std::optional<int> read_number(QStringView text, qsizetype& at, int fewest, int most)
{
    int number = 0;
    int count = 0;
    while (at < text.size() && count < most && text[at] >= u'0' && text[at] <= u'9') {
        number = number * 10 + (text[at].unicode() - u'0');
        ++at;
        ++count;
    }
    if (count < fewest)
        return std::nullopt;
    return number;
}

// A mismatch leaves the position where it was, so parse_time can try for a second colon and still
// accept "8:05".
bool read_character(QStringView text, qsizetype& at, QChar character)
{
    if (at >= text.size() || text[at] != character)
        return false;
    ++at;
    return true;
}

} // namespace

date date_of(datetime moment)
{
    // Floor, not a cast toward zero, keeps time_of within 0 to 86399 before 1970 too: one second
    // before 1970-01-01 gives 1969-12-31 and 23:59:59.
    return floor<days>(moment);
}

time_of_day time_of(datetime moment)
{
    return moment - date_of(moment);
}

QString to_text(date day)
{
    const year_month_day parts{day};
    return QString::asprintf("%04d-%02u-%02u", int(parts.year()), unsigned(parts.month()),
                             unsigned(parts.day()));
}

QString to_text(time_of_day time)
{
    const auto count = time.count();
    return QString::asprintf("%02lld:%02lld:%02lld", static_cast<long long>(count / 3600),
                             static_cast<long long>(count / 60 % 60), static_cast<long long>(count % 60));
}

QString to_text(datetime moment)
{
    return to_text(date_of(moment)) + u' ' + to_text(time_of(moment));
}

std::optional<date> parse_date(QStringView text)
{
    qsizetype at = 0;
    const auto year_number = read_number(text, at, 4, 4);
    if (!year_number || at >= text.size() || (text[at] != u'-' && text[at] != u'/'))
        return std::nullopt;
    // The first separator must come again: "2024/5/1" is read, "2024/5-1" is not.
    const QChar separator = text[at++];
    const auto month_number = read_number(text, at, 1, 2);
    if (!month_number || !read_character(text, at, separator))
        return std::nullopt;
    const auto day_number = read_number(text, at, 1, 2);
    // Year 0 needs its own test because chrono's ok() accepts it.
    if (!day_number || at != text.size() || *year_number == 0)
        return std::nullopt;
    const year_month_day parts{year{*year_number}, month{unsigned(*month_number)},
                               day{unsigned(*day_number)}};
    if (!parts.ok())
        return std::nullopt;
    return local_days{parts};
}

std::optional<time_of_day> parse_time(QStringView text)
{
    qsizetype at = 0;
    const auto hour = read_number(text, at, 1, 2);
    if (!hour || !read_character(text, at, u':'))
        return std::nullopt;
    const auto minute = read_number(text, at, 1, 2);
    std::optional<int> second = 0;
    // Seconds stay 0 unless a colon follows the minutes; after one they must be there, so "8:05:"
    // is refused.
    if (minute && read_character(text, at, u':'))
        second = read_number(text, at, 1, 2);
    if (!minute || !second || at != text.size() || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return hours{*hour} + minutes{*minute} + seconds{*second};
}

std::optional<datetime> parse_datetime(QStringView text)
{
    const qsizetype blank = text.indexOf(u' ');
    const auto day = parse_date(blank < 0 ? text : text.left(blank));
    if (!day)
        return std::nullopt;
    if (blank < 0)
        return datetime{*day};
    // Just one blank is skipped, so a second blank, or nothing after the first, makes parse_time
    // refuse.
    const auto time = parse_time(text.mid(blank + 1));
    if (!time)
        return std::nullopt;
    return *day + *time;
}

} // namespace vx
