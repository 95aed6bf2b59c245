#include "app/common/desk.h"
#include "runtime/ui/window_registry.h"
#include "tests/app/support/charging_desk.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <functional>

namespace desk {
namespace {

const QString never_used = "当前发票还没有使用过,你是否需要作废?";
const QString no_book = "当前没有可以使用的发票数据,请检查是否有发票记录!";

using new_form = charging_desk;

// Whatever ends a form, and wherever the cursor stood in it, the next form starts in 交费人员 with line
// 1's code next: a form of five lines left with the cursor in the last quantity is the worst case.
TEST_F(new_form, starts_in_the_payer_with_line_1_code_next_whatever_the_form_before_left)
{
    const auto pay = [](char answer) {
        test::expect_window("win_shoufei", [answer](window& dialog) {
            in_front(dialog);
            if (answer == 0)
                test::press(Qt::Key_Escape);
            else
                test::press_access_key(answer);
        });
    };
    const struct {
        const char* path;
        std::function<void()> ends_form;
    } paths[] = {
        {"charge", [&] { charge("115.6"); }},
        {"cancelled payment",
         [&] {
             pay('X');
             test::expect_box("提示", never_used, 2);
             alt('S');
         }},
        {"Esc in the payment, then 换票",
         [&] {
             pay(0);
             alt('S');
             test::expect_box("提示", never_used, 2);
             alt('H');
         }},
        {"void",
         [&] {
             test::expect_box("提示", "您确认要作废当前选择的收费单据吗?", 1);
             test::expect_box("提示", never_used, 1);
             alt('Z');
         }},
        {"换票",
         [&] {
             test::expect_box("提示", never_used, 2);
             alt('H');
         }},
        {"reprint",
         [&] {
             test::expect_box("提示", never_used, 2);
             alt('C');
         }},
        {"recall, then 换票",
         [&] {
             test::expect_window("win_tidan", [](window& dialog) {
                 in_front(dialog);
                 test::press_access_key('Q');
             });
             alt('T');
             alt('H');
         }},
        {"refused charge, then 换票",
         [&] {
             type("x");
             test::expect_box("错误", "请检查您输入的收费项目是否有错误,然后再试!");
             alt('S');
             test::expect_box("提示", never_used, 2);
             alt('H');
         }},
    };
    open_charging();
    for (const auto& [path, ends_form] : paths) {
        fill_form("张三", {{"XCG", "1"}, {"GGN", "1"}, {"XDT", "1"}, {"XCG", "1"}});
        type("GGN");
        press(Qt::Key_Return);
        ASSERT_EQ(focus(), "sf 5 数量") << path;
        ends_form();
        test::expect_no_more_boxes();
        EXPECT_EQ(focus(), "fp 姓名") << path;
        EXPECT_EQ(panel().jg.row_count(), 3) << path << ": the price list shows every item again";
        type("李四");
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        EXPECT_EQ(focus(), "sf 1 收费代码") << path;
        type("XDT");
        press(Qt::Key_Return);
        EXPECT_EQ(line_item(1, "收费代码"), "XDT") << path;
        test::expect_box("提示", never_used, 2);
        alt('H');
        test::expect_no_more_boxes();
    }
}

// The book's last number is voided as unused and no book follows: the form shows the void as stored
// and takes no charge on that number.
TEST_F(new_form, a_void_of_the_last_number_with_no_book_left_shows_the_voided_receipt)
{
    exec("update 发票使用情况 set 截止编号 = '00000001'");
    open_charging();
    fill_form("张三", {{"XCG", "1"}});
    test::expect_box("提示", never_used, 1);
    test::expect_box("错误", no_book);
    alt('H');
    test::expect_no_more_boxes();
    EXPECT_EQ(header("发票编号"), "00000001");
    EXPECT_EQ(header("作废"), "1");
    EXPECT_EQ(header("流水编号"), scalar("select 流水编号 from 发票记录").text());
    EXPECT_EQ(panel().sf.row_count(), 0) << "a number voided unused has no lines";

    test::expect_box("提示", "当前收费单据已经保存过,您不能再次收费!");
    alt('S');
    test::expect_box("提示", "当前收费单据已经被作废过,您不能再次作废!");
    alt('Z');
    test::expect_no_more_boxes();
    EXPECT_EQ(rows("发票记录", "作废 = '1'"), 1);
    EXPECT_EQ(rows("收费记录"), 0);
}

// The browser's recall leaves the lines enabled: neither a typed code nor the price list's Enter may
// write over a stored line.
TEST_F(new_form, the_lines_of_a_recalled_receipt_are_not_written_over)
{
    open_charging();
    fill_form("张三", {{"XDT", "1"}});
    charge("20");
    panel().fp.retrieve({"00000001"});
    ASSERT_TRUE(panel().sf.enabled());
    panel().sf.set_focus();
    panel().sf.set_column(u"收费代码");
    type("GGN");
    press(Qt::Key_Return);
    panel().jg.set_focus();
    press(Qt::Key_Return);
    test::expect_no_more_boxes();
    EXPECT_EQ(codes(), QStringList{"XDT"});
    EXPECT_EQ(line_item(1, "价格"), "20");
    EXPECT_EQ(rows("收费记录", "收费代码 = 'XDT'"), 1);
}

} // namespace
} // namespace desk
