// The date-range dialog answers the two dates shown, at midnight, whatever they are; leaving it any
// other way answers nothing.

#include "dialogs/qor_win_shijianduan.h"
#include "records/stru_shijianduan.h"
#include "runtime/core/clock.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <functional>
#include <optional>

namespace {

using namespace std::chrono;

// Feeds typed dates to the dialog under a clock set by the test and compares the two returned
// moments with values built by midnight. The fixture's ask queues the test's lambda for the
// window, opens it with or without a parameter, and then reads the message, giving an empty
// optional when no record is there. The lambdas have to end the dialog themselves, through confirm
// or one of the ways out.
vx::datetime midnight(year_month_day day)
{
    return vx::datetime{vx::date{day}};
}

// GoogleTest builds a new fixture for each test, so the clock is set before any dialog opens. Its
// 15:30:12 matters: an answer of exactly 2024-02-29 00:00 shows that the time of day was dropped.
struct qor_win_shijianduan_test : testing::Test {
    // Today is a leap day, in the afternoon.
    vx::manual_clock clock{midnight(2024y / 2 / 29) + 15h + 30min + 12s};

    /// Opens the dialog, with `parm` where given, runs `act` in it and answers what came back.
    std::optional<stru_shijianduan> ask(const std::function<void()>& act, const vx::parameter* parm = nullptr)
    {
        vx::test::expect_window("qor_win_shijianduan", [&](vx::window&) { act(); });
        if (parm)
            vx::open_with_parm("qor_win_shijianduan", *parm);
        else
            vx::open_window("qor_win_shijianduan");
        if (const auto* answer = vx::the_message().record<stru_shijianduan>())
            return *answer;
        return std::nullopt;
    }
};

void confirm()
{
    // A click is used because Return would not do: it only moves the focus, and neither button is
    // the default.
    vx::test::click(vx::test::find("pb_1"));
}

/// Types a whole date over the field that has the focus.
void retype(const QString& digits)
{
    // Home puts the cursor on the first digit of the year, so that eight digits such as 20231231
    // replace the whole date; the dashes are not typed.
    vx::test::press(Qt::Key_Home);
    vx::test::type(digits);
}

TEST_F(qor_win_shijianduan_test, confirm_at_once_answers_today_at_midnight_twice)
{
    const auto answer = ask([] {
        EXPECT_EQ(vx::test::focused_control(), "d1");
        EXPECT_EQ(vx::test::find<QLineEdit>("d1")->text(), "2024-02-29");
        EXPECT_EQ(vx::test::find<QLineEdit>("d2")->text(), "2024-02-29");
        confirm();
    });
    EXPECT_EQ(answer, (stru_shijianduan{midnight(2024y / 2 / 29), midnight(2024y / 2 / 29)}));
}

TEST_F(qor_win_shijianduan_test, a_parameter_is_ignored)
{
    // Dates far from the clock's today, so that a parameter taken over by mistake could not pass
    // for the default.
    const vx::parameter parm = stru_shijianduan{midnight(2001y / 1 / 1), midnight(2001y / 1 / 2)};
    const auto answer = ask(
        [] {
            EXPECT_EQ(vx::test::find<QLineEdit>("d1")->text(), "2024-02-29");
            confirm();
        },
        &parm);
    EXPECT_EQ(answer, (stru_shijianduan{midnight(2024y / 2 / 29), midnight(2024y / 2 / 29)}));
}

TEST_F(qor_win_shijianduan_test, a_full_date_moves_on_and_a_start_after_the_end_stands)
{
    const auto answer = ask([] {
        vx::test::press(Qt::Key_Home);
        // Seven digits keep the focus in d1 and the eighth moves it to d2, so a full date needs no
        // Tab.
        vx::test::type("2024030");
        EXPECT_EQ(vx::test::focused_control(), "d1");
        vx::test::type("5");
        EXPECT_EQ(vx::test::focused_control(), "d2");
        retype("20231231");
        EXPECT_EQ(vx::test::focused_control(), "pb_2");
        confirm();
    });
    // The start, 5 March 2024, lies after the end, 31 December 2023, and both come back neither
    // swapped nor refused.
    EXPECT_EQ(answer, (stru_shijianduan{midnight(2024y / 3 / 5), midnight(2023y / 12 / 31)}));
}

TEST_F(qor_win_shijianduan_test, enter_moves_on_as_tab_and_reaches_exit_before_confirm)
{
    const auto answer = ask([] {
        vx::test::press(Qt::Key_Return);
        EXPECT_EQ(vx::test::focused_control(), "d2");
        vx::test::press(Qt::Key_Return);
        EXPECT_EQ(vx::test::focused_control(), "pb_2");
        vx::test::press(Qt::Key_Return);
        EXPECT_EQ(vx::test::focused_control(), "pb_2") << "neither button is the default";
        // Space presses the button that has the focus, here pb_2, which ends the dialog without an
        // answer.
        vx::test::press(Qt::Key_Space);
    });
    EXPECT_FALSE(answer);
}

TEST_F(qor_win_shijianduan_test, an_emptied_field_answers_the_first_day)
{
    const auto answer = ask([] {
        vx::test::find<QLineEdit>("d1")->selectAll();
        vx::test::press(Qt::Key_Backspace);
        EXPECT_EQ(vx::test::find<QLineEdit>("d1")->text(), "");
        confirm();
    });
    ASSERT_TRUE(answer);
    // An empty field is answered as 1 January 1900 rather than as null, and the other date keeps
    // its value.
    EXPECT_EQ(answer->bdate, midnight(1900y / 1 / 1));
    EXPECT_EQ(answer->edate, midnight(2024y / 2 / 29));
}

TEST_F(qor_win_shijianduan_test, exit_and_the_close_box_answer_nothing)
{
    const std::vector<std::function<void()>> ways_out{
        [] { vx::test::click(vx::test::find("pb_2")); },
        [] { vx::test::find("qor_win_shijianduan")->close(); },
    };
    for (const auto& leave : ways_out) {
        const auto answer = ask([&] {
            retype("20200101");
            leave();
        });
        EXPECT_FALSE(answer);
    }
}

} // namespace
