// The status bar's clock: date, weekday and time, every piece two digits wide.

#include "runtime/core/clock.h"
#include "runtime/data/data_store.h"

#include <gtest/gtest.h>

namespace {

struct clock_case {
    const char* moment;
    const char* shown;
};

TEST(dw_statbar, clock_shows_date_weekday_and_time)
{
    // The seven moments cover each weekday once; 7 March at 09:05:03 also needs a leading zero in
    // month, day, hour, minute and second.
    const clock_case cases[] = {
        {"2024-05-17 14:03:09", "2024年05月17日 星期五 14:03:09"},
        {"2024-03-07 09:05:03", "2024年03月07日 星期四 09:05:03"},
        {"2024-05-18 23:59:59", "2024年05月18日 星期六 23:59:59"}, // the last, catch-all branch
        {"2024-05-19 00:00:00", "2024年05月19日 星期日 00:00:00"},
        {"2024-05-20 12:00:00", "2024年05月20日 星期一 12:00:00"},
        {"2024-05-21 12:00:00", "2024年05月21日 星期二 12:00:00"},
        {"2024-05-22 12:00:00", "2024年05月22日 星期三 12:00:00"},
    };
    vx::data_store bar(u"dw_statbar");
    ASSERT_TRUE(bar.has_definition());
    // The clock's text is asked for row 1, so the store needs a row first.
    ASSERT_EQ(bar.insert_row(0), 1);
    const vx::object_definition* clock = bar.definition().find_object(u"shijian");
    ASSERT_NE(clock, nullptr);
    for (const clock_case& c : cases) {
        // Sets the time for as long as the object lives, so each turn shows its own moment;
        // display_text() is not handed the clock.
        const vx::manual_clock at(*vx::parse_datetime(QString::fromUtf8(c.moment)));
        EXPECT_EQ(bar.display_text(1, *clock), QString::fromUtf8(c.shown)) << c.moment;
    }
}

} // namespace
