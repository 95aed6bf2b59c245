// Message boxes and the save dialog, and the test support that reads each box before answering it.

#include "runtime/ui/file_dialog.h"
#include "runtime/ui/message_box.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace {

using vx::box_buttons;
using vx::box_icon;

TEST(message_box, answers_the_number_of_the_button_pressed)
{
    struct answer {
        box_buttons buttons;
        int default_button;
        std::function<void()> act;
        int expected;
    };
    const std::vector<answer> answers{
        {box_buttons::yes_no, 1, [] { vx::test::press(Qt::Key_Return); }, 1},
        {box_buttons::yes_no, 2, [] { vx::test::press(Qt::Key_Return); }, 2},
        {box_buttons::ok_cancel, 1, [] { vx::test::press(Qt::Key_Escape); }, 2},
        {box_buttons::ok, 1, [] { vx::test::press(Qt::Key_Escape); }, 1},
        {box_buttons::abort_retry_ignore, 1, [] { vx::test::press_access_key('i'); }, 3},
        {box_buttons::retry_cancel, 1, [] { vx::test::press(Qt::Key_R); }, 1},
    };
    for (const answer& a : answers) {
        vx::test::expect_box("提示", "继续吗?", a.act);
        EXPECT_EQ(vx::message_box("提示", "继续吗?", box_icon::question, a.buttons, a.default_button),
                  a.expected);
    }
    vx::test::expect_box("错误", "系统无法连接到数据库!", 1);
    EXPECT_EQ(vx::message_box("错误", "系统无法连接到数据库!", box_icon::stop_sign), 1);
}

// The window manager may offer a minimise box that the box does not have: a box hidden so would
// leave the desk waiting for an answer nobody can give.
TEST(message_box, comes_back_at_once_when_minimised)
{
    vx::test::expect_box("提示", "继续吗?", [] {
        QWidget* box = vx::test::find_widget("message_box");
        ASSERT_NE(box, nullptr);
        box->setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        EXPECT_FALSE(box->isMinimized());
        vx::test::press(Qt::Key_Return);
    });
    EXPECT_EQ(vx::message_box("提示", "继续吗?", box_icon::question, box_buttons::yes_no), 1);
}

TEST(message_box, a_box_that_is_not_expected_or_not_as_expected_fails_the_test_and_hangs_nothing)
{
    EXPECT_NONFATAL_FAILURE(vx::message_box("提示", "没人等这个框"),
                            "unexpected message box \"提示\": 没人等这个框");
    EXPECT_NONFATAL_FAILURE(
        {
            vx::test::expect_box("提示", "甲", 1);
            vx::message_box("提示", "乙");
        },
        "乙");
    EXPECT_NONFATAL_FAILURE(
        {
            vx::test::expect_box("提示", "甲", 1);
            vx::test::expect_no_more_boxes();
        },
        "never showed");
    // A yes/no box has no answer for Escape: the support leaves it by its last button.
    EXPECT_NONFATAL_FAILURE(
        {
            vx::test::expect_box("提示", "删除吗?", [] { vx::test::press(Qt::Key_Escape); });
            EXPECT_EQ(vx::message_box("提示", "删除吗?", box_icon::question, box_buttons::yes_no), 2);
        },
        "stayed open");
}

TEST(save_dialog, answers_the_path_with_the_chosen_types_extension_or_nothing)
{
    const QString folder = QDir::tempPath();
    // A description that carries its pattern already shows it once.
    const std::vector<vx::file_filter> types{{"Excel文件", "*.xls"}, {"文本文件(*.txt)", "*.txt"}};
    vx::test::expect_save_dialog(folder + "/收费情况", {"Excel文件 (*.xls)", "文本文件(*.txt)"});
    const auto chosen = vx::save_file_dialog("另存为", folder, types);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path, folder + "/收费情况.xls");
    EXPECT_EQ(chosen->filter, 0);

    vx::test::expect_save_dialog("");
    EXPECT_FALSE(vx::save_file_dialog("另存为", folder, types).has_value());
}

} // namespace
