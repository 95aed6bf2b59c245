// The dialog protocol: a response window reads its parameter from the message object in `open`,
// and the caller reads the answer, or its absence, on the statement after the open call.

#include "runtime/ui/command_button.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/static_text.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One line of input under a prompt, as the desk asks for a name.
class input_dialog : public vx::window {
public:
    input_dialog()
        : window({.type = vx::window_type::response,
                  .title = "输入",
                  .place = {0, 0, 1403, 548},
                  .centred = true})
    {
        prompt.set_position(27, 36);
        prompt.set_size(1326, 72);
        line.set_position(27, 148);
        line.set_size(1326, 108);
        line.set_tab_order(10);
        confirm.set_position(219, 312);
        confirm.set_size(361, 112);
        confirm.set_text("确认[&O]");
        confirm.set_default(true);
        confirm.set_tab_order(20);
        quit.set_position(791, 312);
        quit.set_size(361, 112);
        quit.set_text("退出[&Q]");
        quit.set_tab_order(30);
    }

    // Runs while the message object still carries the caller's prompt. Closing the dialog later
    // puts the answer, or nothing, in its place.
    void open() override { prompt.set_text(vx::the_message().text); }

    vx::static_text prompt{*this, "st_1"};
    vx::single_line_edit line{*this, "sle_1"};
    struct : vx::command_button {
        using command_button::command_button;
        // An empty line does nothing, so the dialog stays open. The text is not trimmed: blanks
        // alone count as an answer, and blanks around a name come back with it.
        void clicked() override
        {
            // The cast holds because this unnamed type has a single object, the member of
            // input_dialog below.
            auto& dialog = static_cast<input_dialog&>(parent_window());
            if (!dialog.line.text().isEmpty())
                vx::close_with_return(dialog, dialog.line.text());
        }
    } confirm{*this, "cb_1"};
    struct : vx::command_button {
        using command_button::command_button;
        // Closes without a return value, which the caller sees as an empty text.
        void clicked() override { vx::close_window(parent_window()); }
    } quit{*this, "cb_2"};
};

// Runs before main, so the tests can open the window by this name.
const bool registered = vx::register_window<input_dialog>("win_input");

// Returns what was typed, or an empty text when the dialog was left without confirming. The text
// must be read straight after the opening returns, for the next dialog uses the same message
// object.
QString ask(const QString& prompt)
{
    vx::open_with_parm("win_input", prompt);
    return vx::the_message().text;
}

TEST(dialog_protocol, confirm_answers_the_line_exactly_and_enter_presses_the_default_button)
{
    ASSERT_TRUE(registered);
    // The handler is set up before the dialog opens, since `ask` returns only once the dialog has
    // closed. It runs while the window is showing.
    vx::test::expect_window("win_input", [](vx::window&) {
        EXPECT_EQ(vx::test::find<QLabel>("st_1")->text(), "输入单位名称:");
        EXPECT_EQ(vx::test::focused_control(), "sle_1");
        vx::test::type("  体检中心 ");
        vx::test::press(Qt::Key_Return);
    });
    EXPECT_EQ(ask("输入单位名称:"), "  体检中心 ");
    // valid() is false even though a text has just arrived: it cannot be used to tell whether the
    // line was confirmed.
    EXPECT_FALSE(vx::the_message().valid());
}

TEST(dialog_protocol, every_way_out_without_confirming_leaves_no_answer)
{
    const std::vector<std::function<void()>> ways_out{
        [] { vx::test::click(vx::test::find("cb_2")); }, [] { vx::test::press_access_key('Q'); },
        [] { vx::test::find("win_input")->close(); }, // the close box, Alt+F4
        [] { vx::test::press(Qt::Key_Return); },      // refused while the line is empty: then the close box
    };
    for (const auto& leave : ways_out) {
        // Neither this old text nor the prompt that replaces it may survive a dialog left without
        // an answer.
        vx::the_message().text = "stale";
        vx::test::expect_window("win_input", [&](vx::window& dialog) {
            leave();
            // Enter on an empty line leaves the dialog open, and `ask` would then never return, so
            // the close box ends it.
            if (dialog.is_open())
                vx::test::find("win_input")->close();
        });
        EXPECT_EQ(ask("请输入收费代码:"), "");
        EXPECT_FALSE(vx::the_message().valid());
    }
}

TEST(dialog_protocol, a_second_opening_is_a_new_window_with_an_empty_line)
{
    // With a window kept from the first round, the second would start with 甲 in the line and
    // answer 甲乙.
    for (const QString answer : {"甲", "乙"}) {
        vx::test::expect_window("win_input", [&](vx::window&) {
            EXPECT_EQ(vx::test::find<QLineEdit>("sle_1")->text(), "");
            vx::test::type(answer);
            vx::test::press_access_key('O');
        });
        EXPECT_EQ(ask("?"), answer);
    }
}

struct period {
    int from = 0;
    int to = 0;
};

// Answers a record that it builds, or nothing.
class period_dialog : public vx::window {
public:
    period_dialog() : window({.type = vx::window_type::response, .place = {0, 0, 1000, 500}}) {}
    // Closes the dialog before it is ever used, with or without an answer, so no handler is needed
    // in the test.
    void open() override
    {
        // The pointer is null when the message carries no period. The new record is built in full
        // from the old one before close_with_return is entered.
        if (const period* given = vx::the_message().record<period>())
            vx::close_with_return(*this, period{given->from + 1, given->to + 1});
        else
            vx::close_window(*this);
    }
};

TEST(dialog_protocol, a_record_goes_in_and_the_edited_record_comes_back_even_when_closed_in_open)
{
    // Opened by its type, so period_dialog needs no registered name.
    vx::open_with_parm<period_dialog>(period{1, 2});
    const period* answer = vx::the_message().record<period>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->from, 2);
    EXPECT_EQ(answer->to, 3);
    EXPECT_TRUE(vx::the_message().text.isEmpty());

    // Opened without a parameter, the dialog must not find the last answer, {2, 3}, still in the
    // message: it would take that as its own parameter and answer {3, 4}.
    vx::open_window<period_dialog>();
    EXPECT_FALSE(vx::the_message().valid());
}

} // namespace
