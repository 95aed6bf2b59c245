// The departments kept as an administrator keeps them: keys only, saved together, and a department
// that receipts name stays.

#include "app/masterdata/win_keshixinxi.h"
#include "tests/app/support/books_fixture.h"
#include "tests/app/support/shell_keyboard.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

namespace {

using namespace vx::test;

// Runs each test inside the departments window and reads the table directly to see what was really
// written. The books start with one department, 01 体检中心, which the row numbers and expected lists
// count on.
class departments_window : public books_fixture {
protected:
    void in_window(const std::function<void(win_keshixinxi&)>& act)
    {
        // The expectation is set before the window opens, since the callback does its work while
        // the window is up.
        expect_window("win_keshixinxi", [&](vx::window& opened) {
            take_keyboard(opened);
            act(static_cast<win_keshixinxi&>(opened));
            // Leaves with T unless the test has closed the window itself, so a test that does not
            // save ends by leaving with its edits unsaved.
            if (opened.is_open())
                press_access_key('T');
        });
        vx::open_window("win_keshixinxi");
    }
    std::vector<QString> stored()
    {
        std::vector<QString> rows;
        // Each row becomes one text of code and name, sorted, so a whole table compares with a
        // plain list.
        EXPECT_TRUE(vx::sqlca.select_rows("SELECT 科室代码 || ' ' || 科室名称 FROM 科室信息 ORDER BY 1", {},
                                          [&](std::span<vx::value> row) { rows.push_back(row[0].text()); }));
        return rows;
    }
};

TEST_F(departments_window, adds_and_deletes_departments_and_writes_them_on_save)
{
    in_window([&](win_keshixinxi& window) {
        EXPECT_EQ(window.dw_1.row_count(), 1);
        press_access_key('Z');
        EXPECT_EQ(window.dw_1.get_row(), 2);
        window.dw_1.set_focus();
        type("02");
        press(Qt::Key_Tab);
        type("内科");
        press_access_key('Z'); // the keys go into the new row's code, not the column last edited
        type("03");
        press(Qt::Key_Tab);
        type("外科");
        press_access_key('B');
        EXPECT_EQ(stored(), (std::vector<QString>{"01 体检中心", "02 内科", "03 外科"}));

        window.dw_1.set_row(2);
        // The last argument picks the button: 2 is No and 1 is Yes.
        answer_box_of(window, 'S', "提示", "您确认要删除当前选择的科室信息吗?", 2);
        EXPECT_EQ(window.dw_1.row_count(), 3) << "No keeps the row";
        answer_box_of(window, 'S', "提示", "您确认要删除当前选择的科室信息吗?", 1);
        EXPECT_EQ(window.dw_1.row_count(), 2);
        // The deletion of 02 is so far in the grid alone; the table loses it at the save that
        // follows.
        EXPECT_EQ(stored().size(), 3U) << "nothing is written before the save";
        press_access_key('B');
    });
    EXPECT_EQ(stored(), (std::vector<QString>{"01 体检中心", "03 外科"}));
}

TEST_F(departments_window, a_department_that_a_receipt_names_is_kept_and_the_grid_keeps_the_edits)
{
    // The last value, 01, names the one department there is, which makes its deletion fail at the
    // save.
    exec("INSERT INTO 发票记录 (发票编号, 发生时间, 姓名, 收费人员, 作废, 科室) "
         "VALUES ('00000001', '2026-12-28 10:00:00', '张三', '管理员', '0', '01')");
    in_window([&](win_keshixinxi& window) {
        window.dw_1.set_row(1);
        answer_box_of(window, 'S', "提示", "您确认要删除当前选择的科室信息吗?", 1);
        answer_box_of(window, 'B', "错误", "您在保存科室信息时出现错误!");
        // After the failed save the grid still lacks the row while the table keeps it, so the
        // deletion stays pending and is not silently undone.
        EXPECT_EQ(window.dw_1.row_count(), 0);
        EXPECT_EQ(stored(), (std::vector<QString>{"01 体检中心"}));
    });
}

TEST_F(departments_window, leaving_without_saving_writes_nothing)
{
    in_window([&](win_keshixinxi& window) {
        press_access_key('Z');
        window.dw_1.set_focus();
        type("05");
    });
    EXPECT_EQ(stored(), (std::vector<QString>{"01 体检中心"}));
}

// Unlike the other grids, Enter here is the grid's own: down to the next row in the same column.
TEST_F(departments_window, enter_in_the_grid_goes_down_a_row_rather_than_on_to_the_next_column)
{
    // A second row is needed for Enter to have somewhere to go. Starting in the code column tells
    // the two moves apart: going on to the next column would leave row 1 current and end in 科室名称.
    exec("INSERT INTO 科室信息 (科室代码, 科室名称) VALUES ('02', '内科')");
    in_window([&](win_keshixinxi& window) {
        window.dw_1.set_focus();
        window.dw_1.set_row(1);
        window.dw_1.set_column(u"科室代码");
        press(Qt::Key_Return);
        EXPECT_EQ(window.dw_1.get_row(), 2);
        EXPECT_EQ(window.dw_1.get_column_name(), "科室代码");
    });
}

} // namespace
