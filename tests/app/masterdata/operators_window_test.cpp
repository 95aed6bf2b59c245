// The operators kept by an administrator: a new one starts with the initial password, only as a hash,
// and no save leaves the desk without an administrator.

#include "app/common/password.h"
#include "app/masterdata/win_caozuorenyuan.h"
#include "app/shell/desk_settings.h"
#include "tests/app/support/books_fixture.h"
#include "tests/app/support/shell_keyboard.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

namespace {

using namespace vx::test;

class operators_window : public books_fixture {
protected:
    operators_window()
    {
        // The settings come before the window is opened, because its label and the rows it adds
        // are expected to carry this password.
        desk::desk_settings settings;
        settings.initial_password = "864201";
        desk::use_settings(settings);
        window = vx::open_window<win_caozuorenyuan>();
        EXPECT_NE(window, nullptr);
        take_keyboard(*window);
    }
    desk::maintenance_list& lp() { return window->uo.lp; }
    QString stored(const char* code, const char* column)
    {
        // A placeholder can stand for a value but not for a column name, so the column goes into
        // the SQL text itself and must be a plain literal of the test; the code is bound.
        return scalar(QString("SELECT %1 FROM 操作人员 WHERE 编号 = ?").arg(column), {code}).text();
    }

    win_caozuorenyuan* window = nullptr;
};

TEST_F(operators_window, adds_a_cashier_with_the_initial_password_shown_nowhere)
{
    EXPECT_EQ(lp().describe(u"t_1.text"), "新增人员的初始口令为:864201");
    press_access_key('Z');
    ASSERT_EQ(lp().row_count(), 2);
    // The new row holds the hash even before a save, so it is checked with password_matches and
    // not by comparing text.
    EXPECT_TRUE(desk::password_matches(lp().get_item(2, u"口令").text(), "864201"));
    // Nine asterisks for a password of six digits: the cell does not give away the length either.
    EXPECT_EQ(lp().store().display_text(2, *lp().store().definition().find_object(u"口令")), "*********");
    lp().set_focus();
    lp().set_column(u"编号");
    type("02");
    press(Qt::Key_Return);
    type("张三");
    press(Qt::Key_Return);
    type("前台");
    press(Qt::Key_Return); // 口令 is passed over: 权限 comes after 备注
    // Two steps down the choices of 权限 arrive at 02, the cashier's right read back from the table
    // below.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press_access_key('B');
    EXPECT_EQ(stored("02", "收费人员"), "张三");
    EXPECT_EQ(stored("02", "权限"), "02");
    EXPECT_EQ(stored("02", "备注"), "前台");
    EXPECT_TRUE(desk::password_matches(stored("02", "口令"), "864201"));
    press_access_key('T');
}

TEST_F(operators_window, refuses_a_save_that_leaves_no_administrator)
{
    lp().set_row(1);
    // Answer 1 confirms, and the row goes from the list only; the table still holds 01 after the
    // refused save.
    answer_box_of(*window, 'S', "提示", "您确认要删除当前选择的收费人员吗?", 1);
    EXPECT_EQ(lp().row_count(), 0);
    answer_box_of(*window, 'B', "错误", "您在保存收费人员记录时出现错误!");
    EXPECT_EQ(stored("01", "权限"), "01");
    // Reading the table again brings the deleted row back into the list.
    press_access_key('X');
    EXPECT_EQ(lp().row_count(), 1);
    press_access_key('T');
}

TEST_F(operators_window, a_taken_code_fails_the_save_and_the_list_keeps_it_to_be_put_right)
{
    press_access_key('Z');
    // The code clashes with the operator already stored. The count of 1 after the save shows that
    // the new row was not written, while the list still holds both rows for the correction that
    // follows.
    ASSERT_TRUE(lp().set_item(2, u"编号", QString("01")));
    ASSERT_TRUE(lp().set_item(2, u"权限", QString("02")));
    answer_box_of(*window, 'B', "错误", "您在保存收费人员记录时出现错误!");
    EXPECT_EQ(scalar("SELECT count(*) FROM 操作人员").to_integer(), 1);
    ASSERT_EQ(lp().row_count(), 2);
    lp().set_focus();
    lp().set_row(2);
    lp().set_column(u"编号");
    type("03");
    press(Qt::Key_Return);
    press_access_key('B');
    EXPECT_EQ(stored("03", "权限"), "02");
    press_access_key('T');
}

// The question comes whether or not there is a row to delete; a new row deleted never reaches the
// table.
TEST_F(operators_window, delete_always_asks_and_takes_only_a_row_that_is_there)
{
    press_access_key('Z');
    // The added row is the current one, so the confirmed deletion takes it and leaves the stored
    // operator.
    answer_box_of(*window, 'S', "提示", "您确认要删除当前选择的收费人员吗?", 1);
    EXPECT_EQ(lp().row_count(), 1);
    press_access_key('B');
    EXPECT_EQ(scalar("SELECT count(*) FROM 操作人员").to_integer(), 1);

    // The table is emptied behind the window, so the list has to be read again before it is empty
    // too.
    exec("DELETE FROM 操作人员");
    press_access_key('X');
    ASSERT_EQ(lp().row_count(), 0);
    answer_box_of(*window, 'S', "提示", "您确认要删除当前选择的收费人员吗?", 1);
    EXPECT_EQ(lp().row_count(), 0);
    press_access_key('T');
}

} // namespace
