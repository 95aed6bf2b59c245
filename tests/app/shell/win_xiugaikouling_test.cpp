// The change of one's own password, typed as an operator would: Tab between the three fields, Alt+Q.

#include "app/common/globals.h"
#include "app/common/password.h"
#include "app/shell/desk_settings.h"
#include "runtime/ui/window_registry.h"
#include "tests/app/support/books_fixture.h"
#include "tests/app/support/shell_keyboard.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>

namespace {

class change_password : public books_fixture {
protected:
    change_password()
    {
        renyuanbianhao = "01";
        kouling = scalar("SELECT 口令 FROM 操作人员 WHERE 编号 = '01'").text();
    }

    /// Opens the window and works it; it is left by 退出 at the end of `act`.
    void in_window(const std::function<void()>& act)
    {
        vx::test::expect_window("win_xiugaikouling", [&](vx::window& opened) {
            shown = &opened;
            take_keyboard(opened);
            act();
            vx::test::press_access_key('T');
        });
        vx::open_window("win_xiugaikouling");
    }
    /// Alt+Q, which shows the box expected; the window takes the keyboard back after it, as the
    /// window manager gives it back on a desktop.
    void confirm(const QString& title, const QString& text)
    {
        vx::test::expect_box(title, text);
        vx::test::press_access_key('Q');
        take_keyboard(*shown);
    }
    static void fill(const QString& current, const QString& fresh, const QString& again)
    {
        for (const auto& [name, text] : {std::pair{"sle_1", current}, {"sle_2", fresh}, {"sle_3", again}}) {
            vx::test::find(name)->setFocus();
            vx::test::find<QLineEdit>(name)->clear();
            vx::test::type(text);
        }
    }
    static QString text_of(const char* name) { return vx::test::find<QLineEdit>(name)->text(); }
    QString stored() { return scalar("SELECT 口令 FROM 操作人员 WHERE 编号 = '01'").text(); }

    vx::window* shown = nullptr;
};

TEST_F(change_password, refuses_a_wrong_current_password_and_a_confirmation_that_differs)
{
    const QString before = stored();
    in_window([&] {
        EXPECT_EQ(vx::test::focused_control(), "sle_1");
        vx::test::type("wrong");
        vx::test::press(Qt::Key_Tab);
        vx::test::type("new-1");
        vx::test::press(Qt::Key_Tab);
        vx::test::type("new-1");
        confirm("提示", "您输入的原口令错误,请重新输入!");
        EXPECT_EQ(text_of("sle_1"), "");
        EXPECT_EQ(text_of("sle_2"), "new-1");
        EXPECT_EQ(vx::test::focused_control(), "sle_1");

        fill(administrator_password, "new-1", "new-2");
        confirm("提示", "您输入的新口令再核对是无效,请重新输入!");
        EXPECT_EQ(text_of("sle_1"), administrator_password);
        EXPECT_EQ(text_of("sle_2"), "");
        EXPECT_EQ(text_of("sle_3"), "");
        EXPECT_EQ(vx::test::focused_control(), "sle_2");
    });
    EXPECT_EQ(stored(), before);
}

TEST_F(change_password, stores_the_new_password_which_counts_at_once)
{
    in_window([&] {
        fill(administrator_password, "n'ew-12345XYZ", "n'ew-12345XYZ");
        EXPECT_EQ(text_of("sle_2"), "n'ew-12345") << "ten characters at most";
        confirm("提示", "您的新口令已经修改成功!");
        EXPECT_TRUE(desk::password_matches(stored(), "n'ew-12345"));
        EXPECT_TRUE(desk::password_matches(kouling, "n'ew-12345"));
        EXPECT_EQ(text_of("sle_1"), administrator_password) << "the fields keep their text";

        // Confirming again checks the old text against the new password.
        confirm("提示", "您输入的原口令错误,请重新输入!");

        // Both new fields empty: the empty password.
        fill("n'ew-12345", "", "");
        confirm("提示", "您的新口令已经修改成功!");
    });
    EXPECT_TRUE(desk::password_matches(stored(), ""));
}

// Typed top to bottom as the sign-in is: each Enter ends a field and moves on, the last one confirms.
TEST_F(change_password, enter_moves_from_field_to_field_and_then_confirms)
{
    in_window([&] {
        vx::test::type(administrator_password);
        vx::test::press(Qt::Key_Return);
        vx::test::type("new-1");
        vx::test::press(Qt::Key_Return);
        vx::test::type("new-1");
        vx::test::press(Qt::Key_Return);
        EXPECT_EQ(vx::test::focused_control(), "pb_1");
        EXPECT_EQ(text_of("sle_1"), administrator_password);
        EXPECT_EQ(text_of("sle_2"), "new-1");
        EXPECT_EQ(text_of("sle_3"), "new-1");
        vx::test::expect_box("提示", "您的新口令已经修改成功!");
        vx::test::press(Qt::Key_Return);
        take_keyboard(*shown);
    });
    EXPECT_TRUE(desk::password_matches(stored(), "new-1"));
}

TEST_F(change_password, that_touches_no_row_fails_and_keeps_the_old_password)
{
    // Someone deleted the operator's row meanwhile.
    exec("UPDATE 操作人员 SET 编号 = '09' WHERE 编号 = '01'");
    const QString signed_in = kouling;
    in_window([&] {
        fill(administrator_password, "new-1", "new-1");
        // A notice to try again, not a stop.
        vx::test::expect_box("错误", "您在修改口令时出现错误,请再试一次!", [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->icon(), QMessageBox::Information);
            vx::test::press(Qt::Key_Return);
        });
        vx::test::press_access_key('Q');
        take_keyboard(*shown);
        // The old password still passes.
        fill(administrator_password, "new-1", "new-2");
        confirm("提示", "您输入的新口令再核对是无效,请重新输入!");
    });
    EXPECT_EQ(kouling, signed_in);
}

TEST_F(change_password, the_first_password_leaves_the_settings_once_01_has_left_it)
{
    desk::desk_settings settings{.initial_password = "111111",
                                 .first_administrator_password = administrator_password};
    ASSERT_TRUE(desk::save_settings(desk::settings_file_name, settings));
    desk::use_settings(settings);
    const auto settings_hold_it = [] {
        QFile reading(desk::settings_file_name);
        EXPECT_TRUE(reading.open(QIODevice::ReadOnly));
        return reading.readAll().contains("first_administrator_password=") &&
               desk::settings_in_use().first_administrator_password == administrator_password;
    };
    exec("INSERT INTO 操作人员 (编号, 收费人员, 权限, 口令) VALUES ('02', '张收费', '02', ?)",
         {*desk::hash_password("111111")});
    in_window([&] {
        // Another operator's change, and 01's to the same password, leave it alive.
        renyuanbianhao = "02";
        kouling = scalar("SELECT 口令 FROM 操作人员 WHERE 编号 = '02'").text();
        fill("111111", "222222", "222222");
        confirm("提示", "您的新口令已经修改成功!");
        EXPECT_TRUE(settings_hold_it());

        renyuanbianhao = "01";
        kouling = stored();
        fill(administrator_password, administrator_password, administrator_password);
        confirm("提示", "您的新口令已经修改成功!");
        EXPECT_TRUE(settings_hold_it());

        fill(administrator_password, "975310", "975310");
        confirm("提示", "您的新口令已经修改成功!");
        EXPECT_FALSE(settings_hold_it());
    });
    QFile reading(desk::settings_file_name);
    ASSERT_TRUE(reading.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(reading.readAll()),
              "[database]\npath=\nconnect=DSN=vennox\ncredential=\ncreated=\n\n"
              "[operators]\ninitial_password=111111\n");
}

// An administrator may change the settings by hand while the desk is open, for its next start: the
// password change that drops the dead first password keeps those changes, and leaves a file that does
// not read as settings for whoever is mending it.
TEST_F(change_password, the_first_password_leaves_a_file_changed_by_hand_and_nothing_else_does)
{
    const struct {
        const char* change;
        const char* written;
        const char* after;
    } cases[] = {
        {"books moved elsewhere",
         "[database]\npath=/srv/books\nconnect=DSN=vennox\n\n[operators]\ninitial_password=333333\n"
         "first_administrator_password=135246\n",
         "[database]\npath=/srv/books\nconnect=DSN=vennox\ncredential=\ncreated=\n\n"
         "[operators]\ninitial_password=333333\n"},
        {"half typed", "[datab", "[datab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        desk::desk_settings settings{.initial_password = "111111",
                                     .first_administrator_password = administrator_password};
        ASSERT_TRUE(desk::save_settings(desk::settings_file_name, settings));
        desk::use_settings(settings);
        exec("UPDATE 操作人员 SET 口令 = ? WHERE 编号 = '01'",
             {*desk::hash_password(administrator_password)});
        kouling = stored();
        {
            QFile by_hand(desk::settings_file_name);
            ASSERT_TRUE(by_hand.open(QIODevice::WriteOnly | QIODevice::Truncate));
            by_hand.write(c.written);
        }
        in_window([&] {
            fill(administrator_password, "975310", "975310");
            confirm("提示", "您的新口令已经修改成功!");
        });
        QFile reading(desk::settings_file_name);
        ASSERT_TRUE(reading.open(QIODevice::ReadOnly));
        EXPECT_EQ(reading.readAll().toStdString(), c.after);
        EXPECT_EQ(desk::settings_in_use().path, "") << "the books in use stay those the desk opened";
    }
}

} // namespace
