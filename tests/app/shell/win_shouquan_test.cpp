// An administrator vouches for a cashier's step by name and password, with the keyboard alone.

#include "app/common/globals.h"
#include "app/common/password.h"
#include "runtime/ui/window_registry.h"
#include "tests/app/support/books_fixture.h"
#include "tests/app/support/shell_keyboard.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

namespace {

using namespace vx::test;

class authorisation : public books_fixture {
protected:
    authorisation()
    {
        exec("INSERT INTO 操作人员 (编号, 收费人员, 口令, 权限) VALUES ('02', '张三', ?, '02')",
             {*desk::hash_password("222222")});
        exec("INSERT INTO 操作人员 (编号, 收费人员, 口令, 权限) VALUES ('04', '李四', ?, '01')",
             {*desk::hash_password("Li-4")});
        // The cashier is signed in.
        shoufeirenyuan = "张三";
        renyuanbianhao = "02";
        quanxian = right::cashier;
        kouling = "the cashier's hash";
    }
    /// Opens the window, works it, and answers what it closed with.
    QString ask(const std::function<void(vx::window&)>& act)
    {
        expect_window("win_shouquan", [&](vx::window& opened) {
            take_keyboard(opened);
            act(opened);
        });
        vx::open_window("win_shouquan");
        return vx::the_message().text;
    }
};

TEST_F(authorisation, an_administrator_grants_by_keys_and_the_cashier_stays_signed_in)
{
    const QString granted = ask([](vx::window& shown) {
        EXPECT_EQ(shown.title(), "授权");
        EXPECT_EQ(focused_control(), "denglu");
        press(Qt::Key_Down);
        press(Qt::Key_Down); // the second administrator: the cashier is not offered
        press(Qt::Key_Return);
        type("Li-4");
        press(Qt::Key_Return);
        EXPECT_EQ(focused_control(), "qr");
        press(Qt::Key_Return);
    });
    EXPECT_EQ(granted, "true");
    EXPECT_EQ(shoufeirenyuan, "张三");
    EXPECT_EQ(renyuanbianhao, "02");
    EXPECT_EQ(quanxian, right::cashier);
    EXPECT_EQ(kouling, "the cashier's hash");
}

TEST_F(authorisation, refuses_an_empty_or_wrong_password_and_answers_nothing_on_exit)
{
    const QString refused = ask([](vx::window& shown) {
        press_access_key('Q');                 // nobody chosen: nothing is said
        press(Qt::Key_Tab, Qt::ShiftModifier); // back from 授权, which Alt+Q gave the focus
        EXPECT_EQ(focused_control(), "denglu");
        type("04");
        press(Qt::Key_Return);
        answer_box_of(shown, 'Q', "提示", "您输入的职员口令错误,请重新输入!");
        EXPECT_EQ(focused_control(), "denglu");
        type("li-4");
        answer_box_of(shown, 'Q', "提示", "您输入的职员口令错误,请重新输入!");
        press_access_key('T');
    });
    EXPECT_EQ(refused, "");
}

// After a refusal the cursor goes back into the password with its text selected: typed again, it
// replaces the wrong one, and Enter, Enter grants.
TEST_F(authorisation, a_refused_password_is_selected_to_be_typed_again)
{
    const QString granted = ask([](vx::window& shown) {
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        refused_password(shown, "wrong");
        type(books_fixture::administrator_password);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
    });
    EXPECT_EQ(granted, "true");
}

} // namespace
