/*
 * Checks the text that vx::format makes of a value and a display pattern. One table covers the
 * plain form, numbers, dates and times, and texts, and a second test covers a percentage out of
 * range. A value that does not suit its pattern comes out in its plain form.
 */
#include "runtime/core/format.h"

#include <gtest/gtest.h>

using namespace std::chrono;
using vx::value;

namespace {

const vx::date march_7 = local_days{2026y / 3 / 7};
// The fields all differ, so a pattern that mixes up month and minute, or day and hour, gives a
// wrong text.
const vx::datetime moment = march_7 + hours{9} + minutes{4} + seconds{5};

// The parsed result is dereferenced unchecked, so the text must be a valid number.
value number(const char* text)
{
    return *vx::decimal::parse(QString::fromUtf8(text));
}

} // namespace

TEST(format, shows_values_in_display_formats)
{
    // mm is the month after yyyy and the minute beside hh or ss: yyyymmddhhmm gives 03 for the
    // first and 04 for the second. Halves round up, 0.125 to 0.13, and -0.004 loses its sign when
    // it rounds to 0.00. Each @ takes one character, even one of two UTF-16 units.
    const struct {
        value shown;
        const char* pattern;
        const char* text;
    } cases[] = {
        // the plain form
        {value(), "#####.00", ""},
        {number("14.70"), "", "14.7"},
        {number("14.70"), "[general]", "14.7"},
        {number("14.70"), "[GENERAL]", "14.7"},
        {moment, "[General]", "2026-03-07 09:04:05"},
        // numbers
        {number("12.5"), "#####.00", "12.50"},
        {number("0.5"), "#####.00", "0.50"},
        {number("-0.5"), "#####.00", "-0.50"},
        {number("-0.004"), "0.00", "0.00"},
        {number("0.005"), "0.00", "0.01"},
        {number("1234567.5"), "##,##0.00", "1,234,567.50"},
        {-1234, "##,##0.00", "-1,234.00"},
        {999, "##,##0.00", "999.00"},
        {42, "#####.00", "42.00"},
        {10, "0000", "0010"},
        {99999, "0000", "99999"},
        {0, "###", "0"},
        {number("0.125"), "0.0#", "0.13"},
        {number("2"), "0.0#", "2.0"},
        {number("0.256"), "0.0%", "25.6%"},
        {number("35.5"), "¥#,##0.00元", "¥35.50元"},
        {"12.5", "0.00", "12.50"},
        {"abc", "0.00", "abc"},
        {march_7, "#####.00", "2026-03-07"},
        // dates and times
        {moment, "yyyy-mm-dd hh:mm:ss", "2026-03-07 09:04:05"},
        {moment, "YYYY-MM-DD", "2026-03-07"},
        {moment, "YYYY年MM月DD日", "2026年03月07日"},
        {moment, "yyyymmddhhmm", "202603070904"},
        {moment, "hh:mm", "09:04"},
        {moment, "mm:ss", "04:05"},
        {moment, "yyyy-mm", "2026-03"},
        {march_7, "YYYY-MM-DD HH:MM:SS", "2026-03-07 00:00:00"},
        {"2026-03-07 09:04:05", "yyyy-mm-dd", "2026-03-07"},
        {vx::time_of(moment), "hh:mm:ss", "09:04:05"},
        {vx::time_of(moment), "yyyy-mm-dd", "09:04:05"},
        {5, "yyyy-mm-dd", "5"},
        // texts
        {"secret", "*********", "*********"},
        {"", "*********", "*********"},
        {"13812345678", "@@@-@@@@-@@@@", "138-1234-5678"},
        {"ab", "@@@@", "ab"},
        {"𠀀x", "@-@", "𠀀-x"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(vx::format(test.shown, QString::fromUtf8(test.pattern)), QString::fromUtf8(test.text))
            << test.shown.text().toStdString() << " in " << test.pattern;
}

TEST(format, a_percentage_too_large_shows_plainly)
{
    // A percentage needs the value times 100. From a tenth of the largest 64-bit integer that is
    // ten times the largest, so the plain text is expected, without a percent sign.
    const value huge = vx::decimal(std::numeric_limits<std::int64_t>::max() / 10);
    EXPECT_EQ(vx::format(huge, u"0%"), huge.text());
}
