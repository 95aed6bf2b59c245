/*
 * Checks, without a database, how a moment, a picker text or a code leads to a day, month or year
 * of settlement. Proposals and flags run through tables of cases, each row naming the kind whose
 * rule applies. A flag is the date in bare digits: eight for a day, six for a month, four for a
 * year.
 */
#include "app/common/desk.h"
#include "app/settlement/settlement_kind.h"
#include "runtime/core/format.h"

#include <gtest/gtest.h>

namespace desk {
namespace {

// A period that ends early counts for the one before: a day up to 12:00:00 sharp, a month up to
// the 15th, a year up to 30 June. One second after noon, 3 May proposes itself.
TEST(settlement_kind, proposes_the_day_month_or_year_that_a_period_ends_in)
{
    const struct {
        const settlement_kind& kind;
        const char* end;
        const char* proposal;
    } cases[] = {
        {daily_settlement, "2010-05-03 12:00:00", "2010-05-02"},
        {daily_settlement, "2010-05-03 12:00:01", "2010-05-03"},
        {daily_settlement, "2010-01-01 08:00:00", "2009-12-31"},
        {monthly_settlement, "2010-05-15 23:00:00", "2010-04"},
        {monthly_settlement, "2010-01-10 10:00:00", "2009-12"},
        {monthly_settlement, "2010-03-16 00:00:00", "2010-03"},
        {yearly_settlement, "2010-07-01 00:00:00", "2010-07-01"},
        {yearly_settlement, "2010-06-30 23:59:59", "2009-06-01"},
        // Not two years back, as a year of 366 days before 1 January would be.
        {yearly_settlement, "2012-01-01 09:00:00", "2011-01-01"},
        {yearly_settlement, "2010-12-31 23:00:00", "2010-12-01"},
    };
    for (const auto& c : cases) {
        // The optional from parse_datetime is read unchecked, so each end in the table must be a
        // valid moment.
        const date proposal = c.kind.propose(*parse_datetime(QString(c.end)));
        EXPECT_EQ(format(value(proposal), c.kind.proposal_format), c.proposal) << c.end;
    }
}

// The whole text has to be valid before it is cut: the year kind takes 2010 from 2010-01-01 but
// nothing from 2026-13-01.
TEST(settlement_kind, cuts_a_picker_text_into_a_flag_or_nothing)
{
    const struct {
        const settlement_kind& kind;
        const char* text;
        const char* flag; // null: no flag
    } cases[] = {
        {daily_settlement, "2010-05-03", "20100503"},
        {daily_settlement, "2010-5-3", "20100503"},
        {daily_settlement, "2010-02-30", nullptr},
        {daily_settlement, "    -  -  ", nullptr},
        {monthly_settlement, "2010-05", "201005"},
        {monthly_settlement, "2010-13", nullptr},
        {monthly_settlement, "", nullptr},
        {monthly_settlement, "    -  ", nullptr},
        // Its first four characters and last two would read 202601, a month the text does not show.
        {monthly_settlement, "2026-13-01", nullptr},
        {monthly_settlement, "2026-12-01", nullptr},
        {yearly_settlement, "2010", "2010"},
        {yearly_settlement, "2010-01-01", "2010"},
        {yearly_settlement, "2026-13-01", nullptr},
        {yearly_settlement, "0000", nullptr},
        {yearly_settlement, "20 0", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> flag = flag_from_picker(c.kind, QString(c.text));
        // A null flag would become an empty QString, which is not the same as no value, so those
        // cases ask for an empty optional.
        if (c.flag)
            EXPECT_EQ(flag, QString(c.flag)) << c.text;
        else
            EXPECT_FALSE(flag) << c.text;
    }
}

TEST(settlement_kind, names_kinds_by_their_exact_code_and_titles_reports_by_flag)
{
    EXPECT_EQ(kind_of_code(u"Y"), &monthly_settlement);
    // Codes are case-sensitive, and one that matches no kind gives a null pointer, which a caller
    // has to check.
    EXPECT_EQ(kind_of_code(u"y"), nullptr);
    EXPECT_EQ(report_title(daily_settlement, u"20100503", false), "2010年05月03日收入结帐报表");
    EXPECT_EQ(report_title(daily_settlement, u"20100503", true), "2010年05月03日收入日结帐报表");
    EXPECT_EQ(report_title(monthly_settlement, u"200912", true), "2009年12月收入月结帐报表");
    EXPECT_EQ(report_title(yearly_settlement, u"2015", false), "2015年收入年结帐报表");
}

} // namespace
} // namespace desk
