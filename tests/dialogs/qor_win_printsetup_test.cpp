// The print-setup dialog shows the caller's record, hands back the edited copy on 确认 and nothing
// otherwise; what the user does to one group of choices leaves the other alone.

#include "dialogs/qor_win_printsetup.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <optional>

// Drives the dialog with key presses and clicks and compares the record that comes back with an
// expected one. Each test hands set_up a starting record and a lambda; set_up queues the lambda
// for the window, opens it with the record, and then reads the message, turning a missing record
// into an empty optional. Inside the lambda, widgets are looked up by name, and confirm or another
// way out ends the dialog. PrintTo joins the five fields with '|' for failure messages; it stands
// outside the unnamed namespace so that GoogleTest finds it beside the record's own type.
static void PrintTo(const stru_printsetup& setup, std::ostream* out)
{
    *out << QStringList{setup.fanwei, setup.fangxiang, setup.zhizhang, setup.fuben, setup.zhidingfanwei}
                .join('|')
                .toStdString();
}

namespace {

// Codes "0", "1" and "2" belong to rb_3, rb_4 and rb_5; rb_6 and rb_7 have none. The order here is
// also the order in which checked_of joins names.
const QStringList range_buttons{"rb_3", "rb_6", "rb_4", "rb_7", "rb_5"};
const QStringList orientation_buttons{"rb_1", "rb_2"};

// Joins the names of all checked buttons, so comparing with one name also proves that no second
// one is checked: rb_3 and rb_4 together would give "rb_3rb_4", and none gives "".
QString checked_of(const QStringList& group)
{
    QString checked;
    for (const QString& name : group)
        if (vx::test::find<QRadioButton>(name)->isChecked())
            checked += name;
    return checked;
}

QString field(const QString& name)
{
    return vx::test::find<QLineEdit>(name)->text();
}

QComboBox* papers()
{
    return vx::test::find<QComboBox>("leixing");
}

/// Opens the dialog on `given`, runs `act` in it, and answers what came back.
std::optional<stru_printsetup> set_up(const stru_printsetup& given, const std::function<void()>& act)
{
    // Has to be registered before the window opens, because the answer is read straight after the
    // opening call and act must have run by then.
    vx::test::expect_window("qor_win_printsetup", [&](vx::window&) { act(); });
    vx::open_with_parm("qor_win_printsetup", given);
    // The pointer is null when the message holds no such record, which is how leaving without
    // confirming shows up here.
    if (const auto* answer = vx::the_message().record<stru_printsetup>())
        return *answer;
    return std::nullopt;
}

void confirm()
{
    vx::test::press_access_key('O');
}

TEST(qor_win_printsetup, an_empty_record_opens_on_the_first_choices_and_comes_back_coded)
{
    const auto answer = set_up({}, [] {
        EXPECT_EQ(checked_of(range_buttons), "rb_3");
        EXPECT_EQ(checked_of(orientation_buttons), "rb_1");
        EXPECT_EQ(papers()->currentText(), "default paper size for the printer");
        EXPECT_EQ(papers()->count(), 42);
        EXPECT_EQ(field("fenshu"), "");
        EXPECT_EQ(field("sle_1"), "");
        confirm();
    });
    // The three coded fields are filled in from the choices shown, while the copies and the page
    // list stay empty as they were given.
    EXPECT_EQ(answer, (stru_printsetup{.fanwei = "0", .fangxiang = "2", .zhizhang = "0"}));
}

TEST(qor_win_printsetup, a_record_shows_its_codes_but_not_its_page_list)
{
    const stru_printsetup given{"2", "1", "9", "3", "1-3"};
    const auto answer = set_up(given, [] {
        EXPECT_EQ(checked_of(range_buttons), "rb_5");
        EXPECT_EQ(checked_of(orientation_buttons), "rb_2");
        EXPECT_EQ(papers()->currentText(), "A4 210 x 297 mm");
        EXPECT_EQ(field("fenshu"), "3");
        EXPECT_EQ(field("sle_1"), "");
        confirm();
    });
    // The range is still "2", so the page list is taken from sle_1, which opened empty: the given
    // "1-3" comes back as "".
    EXPECT_EQ(answer, (stru_printsetup{"2", "1", "9", "3", ""}));
}

TEST(qor_win_printsetup, each_pair_of_codes_checks_one_button_of_each_group)
{
    // Codes must match exactly: "01" and " 1" are not read as 1 but fall back to rb_3, just as an
    // empty code does.
    const std::vector<std::pair<QString, QString>> ranges{{"0", "rb_3"}, {"1", "rb_4"},  {"2", "rb_5"},
                                                          {"", "rb_3"},  {"01", "rb_3"}, {" 1", "rb_3"}};
    const std::vector<std::pair<QString, QString>> orientations{
        {"1", "rb_2"}, {"2", "rb_1"}, {"", "rb_1"}, {"3", "rb_1"}};
    for (const auto& [range, range_button] : ranges) {
        for (const auto& [orientation, orientation_button] : orientations) {
            SCOPED_TRACE((range + "/" + orientation).toStdString());
            const auto answer = set_up({.fanwei = range, .fangxiang = orientation}, [&] {
                EXPECT_EQ(checked_of(range_buttons), range_button);
                EXPECT_EQ(checked_of(orientation_buttons), orientation_button);
                confirm();
            });
            ASSERT_TRUE(answer);
            // An unknown orientation comes back normalised: "" and "3" both check rb_1 and so
            // return "2".
            EXPECT_EQ(answer->fangxiang, orientation_button == "rb_2" ? "1" : "2");
        }
    }
}

TEST(qor_win_printsetup, choosing_in_one_group_leaves_the_other_group_alone)
{
    const auto answer = set_up({.fanwei = "0", .fangxiang = "1"}, [] {
        vx::test::click(vx::test::find("rb_4"));
        EXPECT_EQ(checked_of(range_buttons), "rb_4");
        EXPECT_EQ(checked_of(orientation_buttons), "rb_2");
        vx::test::click(vx::test::find("rb_1"));
        EXPECT_EQ(checked_of(range_buttons), "rb_4");
        EXPECT_EQ(checked_of(orientation_buttons), "rb_1");
        confirm();
    });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->fanwei, "1");
    EXPECT_EQ(answer->fangxiang, "2");
}

TEST(qor_win_printsetup, the_page_list_comes_back_only_with_given_pages)
{
    struct choice {
        QString button;
        stru_printsetup answer;
    };
    const stru_printsetup given{"1", "2", "5", "2", "2-4"};
    // The record starts with range "1", and every case passes through rb_5 with a typed list
    // before its final button. Ending on rb_6 returns "1" and "2-4", so neither the passing choice
    // of rb_5 nor its text leaves a trace.
    const std::vector<choice> choices{
        {"rb_5", {"2", "2", "5", "2", "1,3-5"}},
        {"rb_3", {"0", "2", "5", "2", "2-4"}}, // the old list stays in the record
        {"rb_6", {"1", "2", "5", "2", "2-4"}}, // odd and even pages carry no code of their own
        {"rb_7", {"1", "2", "5", "2", "2-4"}},
    };
    for (const choice& each : choices) {
        SCOPED_TRACE(each.button.toStdString());
        const auto answer = set_up(given, [&] {
            vx::test::click(vx::test::find("rb_5"));
            vx::test::click(vx::test::find("sle_1"));
            vx::test::type("1,3-5");
            vx::test::click(vx::test::find(each.button));
            confirm();
        });
        EXPECT_EQ(answer, each.answer);
    }
}

TEST(qor_win_printsetup, papers_are_coded_from_0_to_41_without_leading_zeros)
{
    // The code is the zero-based position among the 42 papers: from "9", Down gives "10", End
    // gives "41" and Home gives "0".
    const std::vector<std::pair<Qt::Key, QString>> keys{
        {Qt::Key_End, "41"}, {Qt::Key_Home, "0"}, {Qt::Key_Down, "10"}};
    for (const auto& [key, code] : keys) {
        const auto answer = set_up({.zhizhang = "9"}, [&] {
            papers()->setFocus();
            vx::test::press(key);
            confirm();
        });
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->zhizhang, code);
    }
}

TEST(qor_win_printsetup, the_third_digit_of_the_copies_moves_on_to_the_paper)
{
    const auto answer = set_up({}, [] {
        vx::test::press(Qt::Key_Tab);
        // Two digits leave the focus in fenshu; only the third, which fills the field, moves it on
        // without a Tab.
        vx::test::type("12");
        EXPECT_EQ(vx::test::focused_control(), "fenshu");
        vx::test::type("3");
        EXPECT_EQ(vx::test::focused_control(), "leixing");
        confirm();
    });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->fuben, "123");
}

TEST(qor_win_printsetup, copies_take_three_digits_and_step_between_1_and_999)
{
    struct copies {
        QString given;
        std::function<void()> act;
        QString answer;
    };
    // The second key press in the middle cases tests the limit: 998 goes to 999 and stays, 2 goes
    // to 1 and stays. Stepping up from an empty field starts at 1.
    const std::vector<copies> cases{
        {"", [] { vx::test::type("12"); }, "12"},
        {"998", [] { vx::test::press(Qt::Key_Up), vx::test::press(Qt::Key_Up); }, "999"},
        {"2", [] { vx::test::press(Qt::Key_Down), vx::test::press(Qt::Key_Down); }, "1"},
        {"", [] { vx::test::press(Qt::Key_Up); }, "1"},
    };
    for (const copies& each : cases) {
        SCOPED_TRACE(each.given.toStdString());
        const auto answer = set_up({.fuben = each.given}, [&] {
            vx::test::press(Qt::Key_Tab);
            EXPECT_EQ(vx::test::focused_control(), "fenshu");
            each.act();
            confirm();
        });
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->fuben, each.answer);
    }
}

TEST(qor_win_printsetup, the_printer_properties_open_and_change_nothing_either_way)
{
    // The page list must be empty here: with range "2" the answer takes it from sle_1, which does
    // not show a given list, so any other value could not come back equal.
    const stru_printsetup given{"2", "1", "9", "3", ""};
    for (const bool confirm_setup : {true, false}) {
        SCOPED_TRACE(confirm_setup);
        const auto answer = set_up(given, [&] {
            // Queued before the access key, since the key is what brings up the printer setup.
            vx::test::expect_printer_setup(confirm_setup);
            vx::test::press_access_key('R');
            vx::test::expect_no_more_boxes();
            EXPECT_EQ(field("fenshu"), "3");
            confirm();
        });
        EXPECT_EQ(answer, given);
    }
}

TEST(qor_win_printsetup, leaving_without_confirm_answers_nothing_after_any_change)
{
    const std::vector<std::function<void()>> ways_out{
        [] { vx::test::press_access_key('Q'); },
        [] { vx::test::find("qor_win_printsetup")->close(); }, // the close box, Alt+F4
    };
    for (const auto& leave : ways_out) {
        const auto answer = set_up({"0", "2", "0", "1", ""}, [&] {
            vx::test::click(vx::test::find("rb_2"));
            vx::test::click(vx::test::find("rb_5"));
            vx::test::type("7");
            leave();
        });
        EXPECT_FALSE(answer);
        // Beyond the missing record, the message must carry no text either, so a caller that
        // checks the text sees no answer.
        EXPECT_EQ(vx::the_message().text, "");
    }
}

} // namespace
