// The input dialog as its two callers use it: a prompt goes in, the typed line comes back exactly,
// and every way out without confirming leaves the empty text.

#include "dialogs/win_shuru.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace {

// The answer is read from the shared message once open_with_parm has returned, so the handler that
// works the dialog has to be set with expect_window before this is called.
QString ask(const QString& prompt)
{
    vx::open_with_parm("win_shuru", prompt);
    return vx::the_message().text;
}

void close_box()
{
    vx::test::find("win_shuru")->close();
}

TEST(win_shuru, confirm_answers_the_line_as_typed_by_enter_access_key_or_click)
{
    struct typed {
        QString line;
        std::function<void()> confirm;
    };
    // Blanks count as typed text: the first line must keep its two leading spaces and its trailing
    // one, and three spaces alone are an answer, unlike the empty line, which is refused.
    const std::vector<typed> cases{
        {"  体检中心 ", [] { vx::test::press(Qt::Key_Return); }},
        {"   ", [] { vx::test::press_access_key('O'); }},
        {"XCG", [] { vx::test::click(vx::test::find("cb_1")); }},
    };
    for (const typed& each : cases) {
        vx::test::expect_window("win_shuru", [&](vx::window& dialog) {
            EXPECT_EQ(dialog.title(), "输入");
            EXPECT_EQ(vx::test::find<QLabel>("st_1")->text(), "输入单位名称:");
            EXPECT_EQ(vx::test::focused_control(), "sle_1");
            vx::test::type(each.line);
            each.confirm();
        });
        EXPECT_EQ(ask("输入单位名称:"), each.line);
        // The answer travels in the text alone; valid() stays false even after a confirmed line.
        EXPECT_FALSE(vx::the_message().valid());
    }
}

TEST(win_shuru, an_empty_line_is_refused_without_a_word)
{
    // All three ways to confirm are tried on the empty line before is_open() is checked, so one
    // that closed the dialog would show there. The dialog then still has to be closed for ask to
    // return.
    vx::test::expect_window("win_shuru", [](vx::window& dialog) {
        vx::test::press(Qt::Key_Return);
        vx::test::press_access_key('O');
        vx::test::click(vx::test::find("cb_1"));
        EXPECT_TRUE(dialog.is_open());
        close_box();
    });
    EXPECT_EQ(ask("请输入收费代码:"), "");
}

TEST(win_shuru, every_way_out_leaves_no_answer_even_after_typing)
{
    const std::vector<std::function<void()>> ways_out{
        [] { vx::test::click(vx::test::find("cb_2")); }, // 退出
        [] { vx::test::press_access_key('Q'); },
        close_box, // the close box, the control menu and Alt+F4 all close the window so
    };
    for (const auto& leave : ways_out) {
        // The old text is planted so that the empty answer proves the message was cleared; without
        // it, a dialog that left the message untouched would pass as well.
        vx::the_message().text = "上一次";
        vx::test::expect_window("win_shuru", [&](vx::window&) {
            vx::test::type("01");
            leave();
        });
        EXPECT_EQ(ask("请输入收费代码:"), "");
        EXPECT_FALSE(vx::the_message().valid());
    }
}

TEST(win_shuru, each_opening_is_a_new_dialog_with_its_prompt_and_an_empty_line)
{
    // The first round ends with 甲 confirmed, so the empty line checked in the second round shows
    // that nothing typed is carried over. The check has to come before the typing.
    for (const QString prompt : {"输入单位名称:", "请输入收费代码:"}) {
        vx::test::expect_window("win_shuru", [&](vx::window&) {
            EXPECT_EQ(vx::test::find<QLabel>("st_1")->text(), prompt);
            EXPECT_EQ(vx::test::find<QLineEdit>("sle_1")->text(), "");
            vx::test::type("甲");
            vx::test::press(Qt::Key_Return);
        });
        EXPECT_EQ(ask(prompt), "甲");
    }
}

} // namespace
