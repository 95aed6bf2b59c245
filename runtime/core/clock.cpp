/*
 * Answers the present moment from the innermost manual_clock alive, or else from the system's
 * local time cut to whole seconds. The clocks form a chain through one unguarded global pointer.
 */
#include "runtime/core/clock.h"

#include <QDateTime>

namespace vx {

using namespace std::chrono;

namespace {

/// The innermost manual clock alive, or none for the system's clock.
const manual_clock* replacement = nullptr;

datetime system_now()
{
    // One reading serves both day and time; two could fall on either side of midnight.
    const QDateTime present = QDateTime::currentDateTime();
    const QDate calendar_day = present.date();
    const year_month_day parts{year{calendar_day.year()}, month{unsigned(calendar_day.month())},
                               day{unsigned(calendar_day.day())}};
    return local_days{parts} + seconds{present.time().msecsSinceStartOfDay() / 1000};
}

} // namespace

datetime now()
{
    return replacement ? replacement->moment() : system_now();
}

date today()
{
    return date_of(now());
}

manual_clock::manual_clock(datetime start) : moment_(start), replaced_(replacement)
{
    replacement = this;
}

// Puts back the clock found at construction, so nested clocks must end in reverse order.
manual_clock::~manual_clock()
{
    replacement = replaced_;
}

} // namespace vx
