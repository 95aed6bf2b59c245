// Signing in as a cashier does at the start of a shift, with the keyboard alone.

#include "app/common/globals.h"
#include "app/common/password.h"
#include "app/shell/win_main.h"
#include "tests/app/support/books_fixture.h"
#include "tests/app/support/shell_keyboard.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QImage>

namespace {

using namespace vx::test;

class sign_in_window : public books_fixture {
protected:
    sign_in_window()
    {
        danweimingcheng = "仁和体检中心";
        shoufeirenyuan = renyuanbianhao = quanxian = kouling = "";
        exec("INSERT INTO 操作人员 (编号, 收费人员, 口令, 权限) VALUES ('02', '张三', ?, '02')",
             {*desk::hash_password("")});
    }
    void in_login(const std::function<void(vx::window&)>& act)
    {
        expect_window("win_denglu", [&](vx::window& login) {
            take_keyboard(login);
            act(login);
        });
        vx::open_window("win_denglu");
    }
};

TEST_F(sign_in_window, down_enter_password_enter_enter_opens_the_frame)
{
    in_login([](vx::window& login) {
        EXPECT_EQ(focused_control(), "denglu");
        // The operator list cannot be typed into, and before a pick it still shows where the keys go.
        const QImage empty = QApplication::focusWidget()->grab().toImage();
        int caret = 0;
        for (int x = 0; x < empty.width(); ++x) {
            int dark = 0;
            for (int y = 0; y < empty.height(); ++y)
                dark += qGray(empty.pixel(x, y)) < 64;
            caret = std::max(caret, dark);
        }
        EXPECT_GT(caret, empty.height() / 2) << QApplication::focusWidget()->metaObject()->className();
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        type("wrong");
        press(Qt::Key_Return);
        EXPECT_EQ(focused_control(), "qr");
        expect_box("提示", "您输入的职员口令错误,请重新输入!");
        press(Qt::Key_Return);
        take_keyboard(login);
        EXPECT_TRUE(login.is_open());
        EXPECT_EQ(shoufeirenyuan, "") << "a failed attempt changes nothing";

        type(books_fixture::administrator_password);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
    });
    auto* frame = vx::find_window<win_main>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(vx::find_window("win_denglu"), nullptr);
    EXPECT_EQ(shoufeirenyuan, "管理员");
    EXPECT_EQ(renyuanbianhao, "01");
    EXPECT_EQ(quanxian, right::administrator);
    EXPECT_TRUE(desk::password_matches(kouling, administrator_password));
    EXPECT_EQ(frame->zhuangtai.describe(u"xingming.text"), "登录:管理员");
    EXPECT_EQ(frame->biaoti.describe(u"t_1.text"), "仁和体检中心Brannock管理系统");
}

// After a refused password the cursor stood on 确认, and the next keys went nowhere. It goes back
// into the password, whose text is selected, so that the cashier just types it again.
TEST_F(sign_in_window, a_refused_password_is_selected_to_be_typed_again)
{
    in_login([](vx::window& login) {
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        refused_password(login, "wrong");
        type(books_fixture::administrator_password);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
    });
    EXPECT_EQ(vx::find_window("win_denglu"), nullptr);
    EXPECT_EQ(renyuanbianhao, "01");
}

// 确认 is the default only while it has the focus. Down takes the focus on to 退出, which Enter
// pressed, and the desk ended.
TEST_F(sign_in_window, alt_q_down_enter_does_not_leave)
{
    in_login([](vx::window& login) {
        press_access_key('Q'); // nobody chosen: nothing is said
        press(Qt::Key_Down);
        EXPECT_EQ(focused_control(), "pb_1");
        press(Qt::Key_Return);
        EXPECT_TRUE(login.is_open());
        press(Qt::Key_Space);
    });
    EXPECT_TRUE(vx::open_windows().empty());
}

TEST_F(sign_in_window, a_password_typed_and_emptied_is_the_empty_one)
{
    in_login([](vx::window& login) {
        type("02"); // the code picks the operator
        press(Qt::Key_Return);
        answer_box_of(login, 'Q', "提示", "您输入的职员口令错误,请重新输入!"); // never typed
        type("x");
        press(Qt::Key_Backspace);
        press_access_key('Q');
    });
    EXPECT_EQ(shoufeirenyuan, "张三");
    EXPECT_EQ(quanxian, right::cashier);
}

TEST_F(sign_in_window, tab_goes_round_the_form_and_the_buttons)
{
    in_login([](vx::window&) {
        QStringList visited;
        for (int step = 0; step < 4; ++step) {
            press(Qt::Key_Tab);
            visited << focused_control();
        }
        EXPECT_EQ(visited.join(' ').toStdString(), "denglu qr pb_1 denglu");
        press_access_key('T');
    });
}

TEST_F(sign_in_window, leaving_signs_nobody_in)
{
    in_login([](vx::window&) {
        press(Qt::Key_Down);
        press_access_key('T');
    });
    EXPECT_TRUE(vx::open_windows().empty());
    EXPECT_EQ(renyuanbianhao, "");
}

} // namespace
