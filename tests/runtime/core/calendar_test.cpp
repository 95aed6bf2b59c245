/*
 * Pins which texts the calendar reads as dates, times and moments, how it writes them, and how
 * manual clocks nest. The reading tests run over tables in which a null result marks a text to be
 * refused. Accepted dates and times are compared through to_text, whose own forms are checked
 * against moments that `at` builds from plain numbers, without the parser.
 */
#include "runtime/core/calendar.h"
#include "runtime/core/clock.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

// Give it dates that exist: the conversion to days does not refuse others but carries them over,
// so 30 February 2026 would become 2 March.
vx::datetime at(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0)
{
    return local_days{year{y} / m / d} + hours{hh} + minutes{mm} + seconds{ss};
}

} // namespace

TEST(calendar, reads_dates_that_exist_and_nothing_else)
{
    // Either separator will do, but not both in one date. The year needs four digits and starts at
    // 1; month and day may have one digit but not three. 1900 is no leap year, as a century not
    // divisible by 400.
    const struct {
        const char* text;
        const char* day; // nullptr: no such date
    } cases[] = {
        {"2026-02-28", "2026-02-28"}, {"2024-02-29", "2024-02-29"}, {"2026/3/5", "2026-03-05"},
        {"2000-12-31", "2000-12-31"}, {"0001-01-01", "0001-01-01"}, {"2026-02-30", nullptr},
        {"2023-02-29", nullptr},      {"1900-02-29", nullptr},      {"2026-13-01", nullptr},
        {"2026-00-10", nullptr},      {"2026-01-00", nullptr},      {"0000-01-01", nullptr},
        {"26-01-01", nullptr},        {"2026-3/5", nullptr},        {"2026-001-01", nullptr},
        {" 2026-01-01", nullptr},     {"2026-01-01x", nullptr},     {"", nullptr},
    };
    for (const auto& test : cases) {
        // A refused text shows as "none" in the comparison, so the empty optional is never read.
        const auto day = vx::parse_date(QString::fromUtf8(test.text));
        if (test.day)
            EXPECT_EQ(day ? vx::to_text(*day) : "none", test.day) << test.text;
        else
            EXPECT_FALSE(day) << test.text;
    }
}

TEST(calendar, reads_times_of_day)
{
    // Seconds may be left out, but a colon must be followed by digits. Midnight is 00:00, never
    // 24:00.
    const struct {
        const char* text;
        const char* time;
    } cases[] = {
        {"23:59:59", "23:59:59"}, {"7:5", "07:05:00"}, {"00:00", "00:00:00"}, {"8:00:9", "08:00:09"},
        {"24:00:00", nullptr},    {"12:60", nullptr},  {"12:00:60", nullptr}, {"12", nullptr},
        {"12:", nullptr},         {"12:00:", nullptr}, {"-1:00", nullptr},    {"123:00", nullptr},
    };
    for (const auto& test : cases) {
        const auto time = vx::parse_time(QString::fromUtf8(test.text));
        if (test.time)
            EXPECT_EQ(time ? vx::to_text(*time) : "none", test.time) << test.text;
        else
            EXPECT_FALSE(time) << test.text;
    }
}

TEST(calendar, reads_moments_and_a_date_as_its_midnight)
{
    EXPECT_EQ(vx::parse_datetime(u"2026-02-28 23:59:59"), at(2026, 2, 28, 23, 59, 59));
    EXPECT_EQ(vx::parse_datetime(u"2026/2/28 8:05"), at(2026, 2, 28, 8, 5));
    EXPECT_EQ(vx::parse_datetime(u"2026-02-28"), at(2026, 2, 28));
    // Exactly one space parts date and time, and none may trail; a time without a date is no
    // moment.
    for (const char16_t* wrong : {u"2026-02-30 00:00:00", u"2026-02-28 24:00:00", u"2026-02-28T10:00:00",
                                  u"2026-02-28  10:00", u"2026-02-28 ", u"10:00:00"})
        EXPECT_FALSE(vx::parse_datetime(wrong)) << QString::fromUtf16(wrong).toStdString();
}

TEST(calendar, writes_the_database_forms)
{
    const vx::datetime moment = at(2026, 3, 7, 9, 4, 5);
    EXPECT_EQ(vx::to_text(moment), "2026-03-07 09:04:05");
    EXPECT_EQ(vx::to_text(vx::date_of(moment)), "2026-03-07");
    EXPECT_EQ(vx::to_text(vx::time_of(moment)), "09:04:05");
    // One second before 1970 the count is negative, so the day must be rounded down: cutting
    // toward zero would give 1 January 1970.
    EXPECT_EQ(vx::date_of(at(1969, 12, 31, 23, 59, 59)), local_days{1969y / 12 / 31});
}

TEST(clock, manual_clocks_stack_and_give_the_present_back)
{
    const vx::datetime system_before = vx::now();
    {
        vx::manual_clock outer(at(2026, 1, 31, 23, 59, 30));
        EXPECT_EQ(vx::now(), at(2026, 1, 31, 23, 59, 30));
        // 45 seconds after 23:59:30 is 00:00:15 the next day, which carries the date over into
        // February.
        outer.advance(seconds{45});
        EXPECT_EQ(vx::today(), local_days{2026y / 2 / 1});
        {
            vx::manual_clock inner(at(2010, 5, 1));
            EXPECT_EQ(vx::now(), at(2010, 5, 1));
        }
        // The outer clock shows the moment it had reached before the inner one covered it.
        EXPECT_EQ(vx::now(), at(2026, 2, 1, 0, 0, 15));
        outer.set(at(2027, 7, 7));
        EXPECT_EQ(vx::now(), at(2027, 7, 7));
    }
    // Real time runs on between the two readings, so the check allows a range instead of one exact
    // moment.
    EXPECT_GE(vx::now(), system_before);
    EXPECT_LT(vx::now(), system_before + hours{1});
}
