#include "tests/app/support/charging_desk.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

namespace vx {
namespace {

using uo_shoufei_test = charging_desk;

TEST_F(uo_shoufei_test, a_receipt_goes_through_without_the_mouse)
{
    open_charging();
    EXPECT_EQ(header("发票编号"), "00000001");
    EXPECT_EQ(focus(), "fp 姓名");
    type("张三");
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), "fp 科室");
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), "sf 1 收费代码");
    type("xcg");
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), "sf 1 数量");
    EXPECT_EQ(line_item(1, "项目名称"), "血常规");
    type("2");
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), "sf 2 收费代码");
    type("GGN");
    press(Qt::Key_Return);
    expect_payment("60.3", "100");
    alt('S');
    test::expect_no_more_boxes();
    EXPECT_EQ(rows("发票记录", "发票编号 = '00000001' and 姓名 = '张三'"), 1);
    EXPECT_EQ(rows("收费记录"), 2);
    EXPECT_EQ(header("发票编号"), "00000002");
    EXPECT_EQ(focus(), "fp 姓名");
    EXPECT_EQ(QDir("printouts").entryList(QDir::Files).size(), 1);
}

} // namespace
} // namespace vx
