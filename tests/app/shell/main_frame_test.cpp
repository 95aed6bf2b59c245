// The main frame after the sign-in: its layout, the function list of the operator's right, the
// backup whenever it closes, and a run-time error that closes it.

#include "app/settlement/settlement_sheet.h"
#include "app/shell/books_backup.h"
#include "app/shell/vennox.h"
#include "runtime/core/runtime_fault.h"
#include "runtime/paint/printing.h"
#include "runtime/ui/dispatch.h"
#include "tests/app/shell/main_frame_fixture.h"
#include "tests/support/damaged_file.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace {

using namespace vx::test;

TEST_F(main_frame, lays_out_banner_list_status_bar_and_client_area)
{
    win_main& shown = open_as(right::administrator);
    shown.resize(0, 4000, 2500);
    const auto place = [](const vx::control& c) { return vx::rect{c.x(), c.y(), c.width(), c.height()}; };
    EXPECT_EQ(place(shown.biaoti), (vx::rect{0, 0, 4000, 156}));
    EXPECT_EQ(place(shown.gongneng), (vx::rect{0, 156, 571, 2248}));
    EXPECT_EQ(place(shown.zhuangtai), (vx::rect{0, 2404, 4000, 96}));
    EXPECT_EQ(place(shown.mdi_1), (vx::rect{571, 156, 3429, 2248}));
    EXPECT_EQ(shown.biaoti.describe(u"t_1.text"), "仁和体检中心Brannock管理系统");
    EXPECT_EQ(shown.zhuangtai.describe(u"tishi.text"), "打印到: " + vx::default_destination().describe());
}

TEST_F(main_frame, the_status_bar_fills_the_foot_of_the_client_area_at_any_size)
{
    open_as(right::administrator);
    QWidget* client = find("win_main");
    ASSERT_NE(client, nullptr);
    for (const QSize size : {QSize(882, 702), QSize(1001, 603), QSize(1000, 601), QSize(641, 483)}) {
        client->resize(size);
        QCoreApplication::processEvents();
        QWidget* bar = find("zhuangtai");
        ASSERT_NE(bar, nullptr);
        const QRect placed(bar->mapTo(client, QPoint()), bar->size());
        EXPECT_EQ(placed, QRect(0, size.height() - 24, size.width(), 24))
            << size.width() << "x" << size.height();
    }
}

TEST_F(main_frame, a_cashier_sees_no_master_data_and_the_separator_opens_nothing)
{
    open_as(right::cashier);
    EXPECT_EQ(shown_functions(), (QStringList{"前台收费", "收费情况", "每日结帐", "每月结帐", "每年结帐",
                                              "========", "修改口令", "退出系统"}));
    EXPECT_TRUE(marked(1));
    click_function(6);
    EXPECT_EQ(vx::open_windows().size(), 1U);
    EXPECT_TRUE(marked(6)) << "the current row shows the row-focus mark";
    EXPECT_FALSE(marked(1));
}

// The list answers the keyboard as lists do: the arrows move the marker, Enter opens what it marks.
TEST_F(main_frame, the_arrows_move_the_marker_and_enter_opens_the_function_a_click_would)
{
    open_as(right::cashier);
    EXPECT_EQ(vx::test::focused_control(), "gongneng") << "the list has the keyboard as the frame opens";
    vx::test::press(Qt::Key_Tab);
    EXPECT_EQ(vx::test::focused_control(), "gongneng");
    for (const auto& [pressed, row] : std::vector<std::pair<Qt::Key, int>>{
             {Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}, {Qt::Key_Up, 1}, {Qt::Key_Up, 1}}) {
        vx::test::press(pressed);
        EXPECT_EQ(frame->gongneng.get_row(), row);
        EXPECT_TRUE(marked(row));
    }
    for (int down = 0; down < 5; ++down)
        vx::test::press(Qt::Key_Down);
    EXPECT_EQ(frame->gongneng.get_row(), 6);
    vx::test::press(Qt::Key_Return);
    EXPECT_EQ(vx::open_windows().size(), 1U) << "the separator opens nothing";
    vx::test::press(Qt::Key_Up);
    vx::test::press(Qt::Key_Up);
    vx::test::press(Qt::Key_Up);
    vx::test::press(Qt::Key_Up);
    vx::test::press(Qt::Key_Return);
    ASSERT_NE(vx::find_window("win_shoufeiqingkuang"), nullptr);
    EXPECT_TRUE(fills_the_client_area("win_shoufeiqingkuang"));
    EXPECT_EQ(vx::open_windows().size(), 2U);
    // Its exit gives the keyboard back to the list.
    vx::test::press_access_key('Q');
    vx::test::settle();
    EXPECT_EQ(vx::find_window("win_shoufeiqingkuang"), nullptr);
    EXPECT_EQ(vx::test::focused_control(), "gongneng");
    vx::test::press(Qt::Key_Down);
    EXPECT_EQ(frame->gongneng.get_row(), 3);
}

// F6 switches the keyboard between the function list and the sheet in front, as desktop programs
// switch panes: back in the sheet, the cursor is where it was left.
TEST_F(main_frame, f6_moves_the_keyboard_between_the_function_list_and_the_sheet_in_front)
{
    open_as(right::cashier);
    vx::test::press(Qt::Key_F6);
    EXPECT_EQ(vx::test::focused_control(), "gongneng") << "no sheet: the list keeps it";
    vx::test::press(Qt::Key_Down);
    vx::test::press(Qt::Key_Return);
    ASSERT_NE(vx::find_window("win_shoufeiqingkuang"), nullptr);
    EXPECT_EQ(vx::test::focused_control(), "em_1");
    vx::test::press(Qt::Key_Tab);
    EXPECT_EQ(vx::test::focused_control(), "em_2");
    vx::test::press(Qt::Key_F6);
    EXPECT_EQ(vx::test::focused_control(), "gongneng");
    vx::test::press(Qt::Key_Down);
    EXPECT_EQ(frame->gongneng.get_row(), 3) << "the list answers its keys";
    vx::test::press(Qt::Key_F6);
    EXPECT_EQ(vx::test::focused_control(), "em_2");
    vx::test::type("2026");
    EXPECT_TRUE(vx::test::find<QLineEdit>("em_2")->text().startsWith("2026"));
}

// A function whose window is open already brings it to the front: its opening, which finds no book
// of invoice numbers here, does not run again.
TEST_F(main_frame, opens_each_function_sheet_once_and_brings_it_back_to_the_front)
{
    open_as(right::cashier);
    expect_box("错误", "当前没有可以使用的发票数据,请检查是否有发票记录!");
    click_function(1);
    vx::window* charging = vx::find_window("win_menzhenshoufei");
    ASSERT_NE(charging, nullptr);
    EXPECT_EQ(charging->type(), vx::window_type::sheet);
    EXPECT_EQ(charging->parent_window(), frame);
    EXPECT_TRUE(fills_the_client_area("win_menzhenshoufei"));
    click_function(2);
    ASSERT_NE(vx::find_window("win_shoufeiqingkuang"), nullptr);
    EXPECT_EQ(vx::active_window(), vx::find_window("win_shoufeiqingkuang"));
    EXPECT_TRUE(fills_the_client_area("win_shoufeiqingkuang"));

    click_function(1);
    EXPECT_EQ(vx::active_window(), charging);
    EXPECT_TRUE(fills_the_client_area("win_menzhenshoufei")) << "it comes back as it was opened";
    EXPECT_EQ(vx::open_windows().size(), 3U);
    EXPECT_EQ(frame->paints, 0) << "a sheet does not repaint the wallpaper from the list";
    expect_backup_question(2);
    vx::close_window(*frame);
    EXPECT_TRUE(vx::open_windows().empty());
}

// A sheet that comes back to the front, because the one over it has closed, fills the client area
// again and its panel is laid out at that size.
TEST_F(main_frame, a_sheet_that_comes_back_fills_the_client_area_and_its_panel_with_it)
{
    open_as(right::cashier);
    expect_box("提示", "您是第一次使用每日结帐,请手工输入结帐时间或发票编号!");
    click_function(3);
    click_function(4);
    ASSERT_TRUE(fills_the_client_area("win_meiyuejiezhang"));
    take_keyboard(*frame);
    vx::test::press_access_key('T');
    vx::test::settle();
    ASSERT_EQ(vx::find_window("win_meiyuejiezhang"), nullptr);
    auto* daily = dynamic_cast<desk::settlement_sheet*>(vx::find_window("win_meirijiezhang"));
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(vx::active_window(), daily);
    EXPECT_TRUE(fills_the_client_area("win_meirijiezhang"));
    EXPECT_EQ((vx::extent{daily->uo().width(), daily->uo().height()}), daily->client_size());
}

// Of the sheets under one that closes, the one that was in front last comes back, as on a desk of
// papers: not the one opened first.
TEST_F(main_frame, the_sheet_in_front_last_comes_back_when_the_one_over_it_closes)
{
    open_as(right::cashier);
    expect_box("提示", "您是第一次使用每日结帐,请手工输入结帐时间或发票编号!");
    click_function(3);
    click_function(2);
    click_function(4);
    ASSERT_EQ(vx::active_window(), vx::find_window("win_meiyuejiezhang"));
    take_keyboard(*frame);
    vx::test::press_access_key('T');
    vx::test::settle();
    ASSERT_EQ(vx::find_window("win_meiyuejiezhang"), nullptr);
    EXPECT_EQ(vx::active_window(), vx::find_window("win_shoufeiqingkuang"));
    EXPECT_TRUE(fills_the_client_area("win_shoufeiqingkuang"));
}

// The charging window refuses to open beside a settlement: it shows nothing of itself before its notice.
TEST_F(main_frame, a_sheet_that_closes_itself_as_it_opens_shows_nothing_before_its_notice)
{
    exec("insert into 发票使用情况 (领票时间, 起始编号, 截止编号, 状态) values ('2026-12-01 08:00:00', "
         "'00000001', '00000100', '新票')");
    open_as(right::cashier);
    expect_box("提示", "您是第一次使用每日结帐,请手工输入结帐时间或发票编号!");
    click_function(3);
    expect_box("提示", "您现在处在结账状态下，请先关闭结账窗口再收费!", [&] {
        EXPECT_EQ(shown_sheets(), QStringList{"每日结帐"});
        for (QWidget* each : QApplication::topLevelWidgets())
            EXPECT_FALSE(each->isVisible() && each->inherits("QComboBoxPrivateContainer"))
                << "a drop-down of the charging window shows";
        vx::test::press(Qt::Key_Return);
    });
    click_function(1);
    EXPECT_EQ(vx::find_window("win_menzhenshoufei"), nullptr);
    EXPECT_EQ(shown_sheets(), QStringList{"每日结帐"});
    EXPECT_TRUE(fills_the_client_area("win_meirijiezhang"));
}

// A settlement opened over the charging window closes it on Yes and shows itself in its place. A code
// that was refused and left in the item lines is not checked again as the charging window goes: the
// box it raised kept the settlement out of sight, though it stood open.
TEST_F(main_frame, a_settlement_that_closes_the_charging_window_shows_in_its_place)
{
    exec("insert into 发票使用情况 (领票时间, 起始编号, 截止编号, 状态) values ('2026-12-01 08:00:00', "
         "'00000001', '00000100', '新票')");
    open_as(right::cashier);
    click_function(1);
    ASSERT_EQ(shown_sheets(), QStringList{"收费"});
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    ASSERT_EQ(focused_control(), "sf");
    type("QQQ");
    expect_box("提示", "您输入的收费代码错误,系统没有找到该收费项目!");
    expect_box("提示", "您是第一次使用每日结帐,请手工输入结帐时间或发票编号!");
    expect_box("提示", "您在结账的时候不能进行收费，是否关闭收费窗口?", 1);
    click_function(3);
    settle();
    expect_no_more_boxes();
    EXPECT_EQ(vx::find_window("win_menzhenshoufei"), nullptr);
    EXPECT_EQ(shown_sheets(), QStringList{"每日结帐"});
    EXPECT_TRUE(fills_the_client_area("win_meirijiezhang"));
    EXPECT_EQ(vx::active_window(), vx::find_window("win_meirijiezhang"));
}

TEST_F(main_frame, opens_the_master_data_and_backs_up_when_it_is_left)
{
    open_as(right::administrator);
    EXPECT_EQ(shown_functions().size(), 12);
    click_function(7);
    EXPECT_NE(vx::find_window("win_fapiaolingqujilu"), nullptr) << "the register stands beside the frame";
    expect_window("win_keshixinxi", [](vx::window& departments) { vx::close_window(departments); });
    click_function(9);
    take_keyboard(*frame);

    expect_backup_question(1);
    expect_box("提示", "Brannock管理系统数据库备份成功!");
    click_function(12);
    EXPECT_TRUE(vx::open_windows().empty()) << "the frame and the register beside it have closed";
    vx::transaction backup;
    EXPECT_TRUE(backup.connect_to_file(QDir::current().absoluteFilePath("202612290900/database.db")));
}

TEST_F(main_frame, a_backup_that_fails_says_so_and_the_frame_closes_all_the_same)
{
    open_as(right::cashier);
    // A file stands where the minute's backup folder would be made.
    QFile in_the_way("202612290900");
    ASSERT_TRUE(in_the_way.open(QIODevice::WriteOnly));
    in_the_way.close();
    expect_backup_question(1);
    expect_backup_failure("您在备份Brannock管理系统数据库时出现错误!");
    click_function(8);
    EXPECT_TRUE(vx::open_windows().empty());
    EXPECT_TRUE(QFileInfo("202612290900").isFile());
}

TEST_F(main_frame, a_backup_of_damaged_books_is_no_success_and_leaves_no_copy)
{
    open_as(right::cashier);
    zero_root_page("database.db", "科室信息");
    expect_backup_question(1);
    expect_backup_failure(desk::damaged_backup_notice);
    click_function(8);
    EXPECT_TRUE(vx::open_windows().empty());
    EXPECT_FALSE(QFileInfo::exists("202612290900"));
}

TEST_F(main_frame, a_run_time_error_rolls_back_says_so_and_closes_the_frame)
{
    open_as(right::administrator);
    vennox program;
    ASSERT_TRUE(vx::sqlca.execute("INSERT INTO 科室信息 (科室代码, 科室名称) VALUES ('09', '未存')").ok());
    expect_box("错误", "Brannock系统出现不可遇见的错误,将退出收费系统!");
    expect_backup_question(2);
    EXPECT_FALSE(
        vx::dispatch([] { throw vx::runtime_fault(vx::fault_code::null_object, "no such object"); }));
    EXPECT_TRUE(vx::open_windows().empty());
    EXPECT_EQ(scalar("SELECT count(*) FROM 科室信息").to_integer(), 1);
    EXPECT_FALSE(QDir("202612290900").exists());
}

} // namespace
