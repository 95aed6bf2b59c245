// The charge items and their prices, kept and found by code.

#include "app/masterdata/win_shoufeixiangmu.h"
#include "runtime/core/decimal.h"
#include "tests/app/support/books_fixture.h"
#include "tests/app/support/shell_keyboard.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

namespace {

using namespace vx::test;

class items_window : public books_fixture {
protected:
    items_window()
    {
        for (const auto& [code, name, price] :
             {std::tuple{"300", "血常规", "12.5"}, std::tuple{"100", "胸透", "40"},
              std::tuple{"200", "心电图", "25"}})
            exec("INSERT INTO 收费项目 (收费代码, 项目名称, 项目单位, 收费价格) VALUES (?, ?, '次', ?)",
                 {code, name, *vx::value(price).to_decimal()});
    }
    void in_window(const std::function<void(win_shoufeixiangmu&)>& act)
    {
        expect_window("win_shoufeixiangmu", [&](vx::window& opened) {
            take_keyboard(opened);
            act(static_cast<win_shoufeixiangmu&>(opened));
            if (opened.is_open())
                click(find("pb_5"));
        });
        vx::open_window("win_shoufeixiangmu");
    }
    static std::vector<QString> codes(const win_shoufeixiangmu& window)
    {
        std::vector<QString> shown;
        for (int row = 1; row <= window.dw_1.row_count(); ++row)
            shown.push_back(window.dw_1.get_item(row, u"收费代码").text());
        return shown;
    }
    /// Answers the input dialog of the find with `code`.
    static void asked_for(const QString& code)
    {
        expect_window("win_shuru", [code](vx::window& dialog) {
            take_keyboard(dialog);
            type(code);
            press(Qt::Key_Return);
        });
    }
};

TEST_F(items_window, lists_by_code_finds_a_code_literally_and_saves_a_new_item)
{
    in_window([&](win_shoufeixiangmu& window) {
        EXPECT_EQ(codes(window), (std::vector<QString>{"100", "200", "300"}));

        // Not found, asked again, then found.
        asked_for("100' OR '1'='1");
        expect_box("提示", "系统没有查找到该收费项目,是否继续查找?", 1);
        asked_for("300");
        click(find("pb_6"));
        take_keyboard(window);
        EXPECT_EQ(window.dw_1.get_row(), 3);

        // Leaving the dialog ends the find without a word.
        expect_window("win_shuru", [](vx::window&) { click(find("cb_2")); });
        click(find("pb_6"));
        take_keyboard(window);

        click(find("pb_1"));
        EXPECT_EQ(window.dw_1.get_row(), 4);
        window.dw_1.set_focus();
        press(Qt::Key_Home);
        type("A05x");
        press(Qt::Key_Return);
        type("B超");
        press(Qt::Key_Return);
        type("次");
        press(Qt::Key_Return);
        type("120.5");
        press(Qt::Key_Return);
        EXPECT_EQ(window.dw_1.get_item(4, u"收费代码").text(), "05") << "the code takes digits only";
        click(find("pb_3"));
        EXPECT_EQ(codes(window), (std::vector<QString>{"100", "200", "300", "05"})) << "a new row stays last";
        click(find("pb_4"));
        EXPECT_EQ(codes(window), (std::vector<QString>{"05", "100", "200", "300"}));
    });
    EXPECT_EQ(scalar("SELECT 收费价格 FROM 收费项目 WHERE 收费代码 = '05'").to_decimal(),
              vx::value("120.5").to_decimal());
}

// Enter from a new row's price goes on to 刷新, which drops unsaved rows without a question: a second
// Enter pressed it. No button here is the window's default, so Enter presses none, and Enter at the
// delete question answers 否.
TEST_F(items_window, a_run_of_enter_drops_no_typed_row)
{
    in_window([&](win_shoufeixiangmu& window) {
        click(find("pb_1"));
        window.dw_1.set_focus();
        for (const char* typed : {"400", "B超", "次", "80"}) {
            type(typed);
            press(Qt::Key_Return);
        }
        EXPECT_EQ(focused_control(), "pb_4") << "刷新";
        for (int enter = 0; enter < 3; ++enter)
            press(Qt::Key_Return);
        EXPECT_EQ(codes(window), (std::vector<QString>{"100", "200", "300", "400"}));
        expect_box("提示", "您确认要删除当前选择收费项目吗?", [] { press(Qt::Key_Return); });
        click(find("pb_2"));
        EXPECT_EQ(codes(window), (std::vector<QString>{"100", "200", "300", "400"}));
    });
}

TEST_F(items_window, an_item_that_a_receipt_names_stays_and_refresh_drops_the_deletion)
{
    exec("INSERT INTO 收费记录 (发票编号, 收费代码, 数量, 价格) VALUES ('00000001', '200', 1, 25)");
    in_window([&](win_shoufeixiangmu& window) {
        window.dw_1.set_row(2);
        expect_box("提示", "您确认要删除当前选择收费项目吗?", 1);
        click(find("pb_2"));
        expect_box("提示", "您在保存收费项目时出现错误!");
        click(find("pb_3"));
        EXPECT_EQ(codes(window), (std::vector<QString>{"100", "300"}));
        click(find("pb_4"));
        EXPECT_EQ(codes(window), (std::vector<QString>{"100", "200", "300"}));
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM 收费项目").to_integer(), 3);
}

// The code takes at most ten digits and the price at most six before the point and two after,
// whatever is typed.
TEST_F(items_window, the_code_and_the_price_take_only_what_their_masks_allow)
{
    struct typed {
        const char* code;
        const char* price;
        const char* code_kept;
        const char* price_kept;
    };
    in_window([&](win_shoufeixiangmu& window) {
        for (const auto& [code, price, code_kept, price_kept] : {
                 typed{"12345678901", "1234567.899", "1234567890", "123456.89"},
                 typed{"4-0 5", "12a.5", "405", "12.5"},
             }) {
            SCOPED_TRACE(code);
            click(find("pb_1"));
            const int row = window.dw_1.get_row();
            window.dw_1.set_focus();
            window.dw_1.set_column(u"收费代码");
            type(code);
            press(Qt::Key_Return);
            press(Qt::Key_Return);
            press(Qt::Key_Return);
            type(price);
            press(Qt::Key_Return);
            EXPECT_EQ(window.dw_1.get_item(row, u"收费代码").text(), code_kept);
            EXPECT_EQ(window.dw_1.get_item(row, u"收费价格").to_decimal(),
                      vx::value(price_kept).to_decimal());
        }
    });
}

// The find searches the grid as it stands, unsaved rows included, and takes the upper of two rows
// with one code.
TEST_F(items_window, finds_the_upper_of_two_rows_with_the_code_saved_or_not)
{
    in_window([&](win_shoufeixiangmu& window) {
        for (int added = 0; added < 2; ++added) {
            click(find("pb_1"));
            ASSERT_TRUE(window.dw_1.set_item(window.dw_1.get_row(), u"收费代码", QString("400")));
        }
        window.dw_1.set_row(1);
        asked_for("400");
        click(find("pb_6"));
        take_keyboard(window);
        EXPECT_EQ(window.dw_1.get_row(), 4);
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM 收费项目").to_integer(), 3) << "leaving writes nothing";
}

TEST_F(items_window, on_an_empty_table_delete_says_nothing_and_every_find_ends_in_the_question)
{
    exec("DELETE FROM 收费项目");
    in_window([&](win_shoufeixiangmu& window) {
        EXPECT_EQ(window.dw_1.row_count(), 0);
        click(find("pb_2")); // no box: an unexpected one fails the test
        asked_for("100");
        expect_box("提示", "系统没有查找到该收费项目,是否继续查找?", 2);
        click(find("pb_6"));
        take_keyboard(window);
    });
}

} // namespace
