// The settlement pickers show their proposals masked for the kind and answer what their fields show,
// the period picker as flags; leaving them any other way answers nothing.

#include "app/common/desk.h"
#include "app/settlement/settlement_pickers.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace desk {
namespace {

QString shown(const char* field)
{
    return test::find<QLineEdit>(field)->text();
}

void confirm()
{
    test::click(test::find("pb_1"));
}

TEST(settlement_pickers, the_date_picker_answers_its_field_as_shown)
{
    const struct {
        // Y shows a month, N a year, and R and X a whole date.
        const char* code;
        const char* proposal;
        const char* shown;
        const char* typed; // over the whole field, from its start; null for none
        const char* answer;
    } cases[] = {
        {"Y", "2010-04", "2010-04", nullptr, "2010-04"},
        {"N", "2010-01-01", "2010", nullptr, "2010"},
        {"R", "2010-05-03", "2010-05-03", "20100502", "2010-05-02"},
        {"X", "2010-05-03", "2010-05-03", nullptr, "2010-05-03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The handler has to be in place before ask_settlement_date is called, since that call
        // returns only once the handler has closed the picker.
        test::expect_window("win_jiezhangshijian", [&](window&) {
            // With nothing typed the field already shows the answer, so N has 2010 out of
            // 2010-01-01; the R row still shows its proposal here, because its typing comes later.
            EXPECT_EQ(shown("shijian"),
                      c.answer == QString(c.proposal) || !c.typed ? QString(c.answer) : c.proposal);
            EXPECT_EQ(test::find<QLabel>("tishi")->text(), "请输入您要结帐的月份!");
            EXPECT_EQ(test::focused_control(), "shijian");
            if (c.typed) {
                // Typing goes to the focused field from the cursor on, so Home comes first; the
                // eight digits then fill in 2010-05-02 around the hyphens.
                test::press(Qt::Key_Home);
                test::type(c.typed);
            }
            confirm();
        });
        const auto answer = ask_settlement_date({c.code, c.proposal, "请输入您要结帐的月份!"});
        // Ends the test on an empty answer, since the lines below read through it.
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->shijian, c.answer);
        EXPECT_EQ(answer->jiezhangxiangmu, c.code);
        EXPECT_EQ(answer->tishi, "请输入您要结帐的月份!");
    }
}

// The period begins after it ends, 2015-06-10 to 2014-12-31, and is answered as it stands, neither
// swapped nor refused. Y, N and R drop the hyphens and the parts their kind lacks, while X answers
// both dates with their hyphens.
TEST(settlement_pickers, the_period_picker_answers_flags_of_its_kind)
{
    const struct {
        const char* code;
        const char* shown;
        const char* begin;
        const char* end;
    } cases[] = {
        {"Y", "2015-06", "201506", "201412"},
        {"N", "2015", "2015", "2014"},
        {"R", "2015-06-10", "20150610", "20141231"},
        {"X", "2015-06-10", "2015-06-10", "2014-12-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        test::expect_window("win_shijianduan", [&](window&) {
            EXPECT_EQ(shown("shijian1"), c.shown);
            EXPECT_EQ(test::find<QLabel>("tishi")->text(), "请输入结帐月份时间段!");
            confirm();
        });
        const auto answer =
            ask_settlement_period({c.code, "2015-06-10", "2014-12-31", "请输入结帐月份时间段!"});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->bshijian, c.begin);
        EXPECT_EQ(answer->eshijian, c.end);
        EXPECT_EQ(answer->tishi, "请输入结帐月份时间段!");
    }
}

TEST(settlement_pickers, exit_and_the_close_box_answer_nothing)
{
    // The first two act on whichever picker is open; only closing the window needs its name.
    const std::vector<std::function<void(const char*)>> ways_out{
        [](const char*) { test::click(test::find("pb_2")); },
        [](const char*) { test::press_access_key('T'); },
        [](const char* picker) { test::find(picker)->close(); },
    };
    // The proposals are valid dates, so an empty answer comes from the way the picker was left and
    // not from what its fields held.
    for (const auto& leave : ways_out) {
        test::expect_window("win_jiezhangshijian", [&](window&) { leave("win_jiezhangshijian"); });
        EXPECT_FALSE(ask_settlement_date({"R", "2010-05-03", ""}));
        test::expect_window("win_shijianduan", [&](window&) { leave("win_shijianduan"); });
        EXPECT_FALSE(ask_settlement_period({"R", "2010-05-03", "2010-05-03", ""}));
    }
}

} // namespace
} // namespace desk
