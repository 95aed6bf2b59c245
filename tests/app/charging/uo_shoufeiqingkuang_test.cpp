#include "app/charging/win_menzhenshoufei.h"
#include "app/charging/win_shoufeiqingkuang.h"
#include "app/common/desk.h"
#include "app/shell/win_main.h"
#include "runtime/paint/desk_fonts.h"
#include "runtime/ui/window_registry.h"
#include "tests/app/support/charging_desk.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/small_disk.h"
#include "tests/support/widgets.h"
#include "tests/support/workbook_reader.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QScrollBar>

namespace desk {
namespace {

using namespace std::chrono_literals;

// Four receipts of this morning, an hour apart from 05:00: charged, voided, voided before use (no
// lines) and charged. The browser is a sheet of the main frame at the frame's first size, as the
// cashier opens it.
class uo_shoufeiqingkuang_test : public charging_desk {
protected:
    uo_shoufeiqingkuang_test()
    {
        const struct {
            const char* number;
            const char* time;
            const char* voided;
        } stored[] = {{"00000001", "2026-12-29 05:00:00", "0"},
                      {"00000002", "2026-12-29 06:00:00", "1"},
                      {"00000003", "2026-12-29 07:00:00", "1"},
                      {"00000004", "2026-12-29 08:00:00", "0"}};
        for (const auto& s : stored)
            exec("insert into 发票记录 (发票编号, 发生时间, 姓名, 收费人员, 作废, 科室) values (?1, ?2, "
                 "'张三', "
                 "'管理员', ?3, '01')",
                 {s.number, s.time, s.voided});
        exec("insert into 收费记录 (发票编号, 收费代码, 数量, 价格) values ('00000001', 'XCG', 2, 12.5), "
             "('00000002', 'GGN', 1, 35.3), ('00000004', 'XDT', 1, 20), ('00000004', 'XCG', 1, 12.5)");
        frame_ = open_window<win_main>();
        browser_ = open_sheet<win_shoufeiqingkuang>(*frame_, sheet_arrangement::layered);
        in_front(*browser_);
    }

    static QString field(const char* name) { return test::find<QLineEdit>(name)->text(); }
    /// Types over a field and leaves it with Enter.
    void fill(const char* name, const QString& text)
    {
        in_front(*browser_);
        test::find(name)->setFocus();
        test::press(Qt::Key_A, Qt::ControlModifier);
        test::type(text);
        test::press(Qt::Key_Return);
    }
    /// Presses a button of the bar by its access key, with the browser in front.
    void command(char letter)
    {
        in_front(*browser_);
        test::press_access_key(letter);
    }
    static datawindow& list(const char* name)
    {
        auto* shown = dynamic_cast<datawindow*>(control::owner_of(test::find_widget(name)));
        EXPECT_NE(shown, nullptr) << name;
        return *shown;
    }

    win_main* frame_ = nullptr;
    win_shoufeiqingkuang* browser_ = nullptr;
};

TEST_F(uo_shoufeiqingkuang_test, ties_each_end_of_the_period_to_a_receipt)
{
    test::find("em_1")->setFocus();
    test::type("20261229053000");
    EXPECT_EQ(test::focused_control(), "em_2") << "a filled mask moves on";
    EXPECT_EQ(field("sle_1"), "00000002");
    fill("em_2", "20261229073000");
    EXPECT_EQ(field("sle_2"), "00000003");
    fill("sle_2", "00000004");
    EXPECT_EQ(field("em_2"), "2026-12-29 08:00:00");
    EXPECT_EQ(field("sle_1"), "00000002") << "a field filled by a look-up looks nothing up";
    fill("sle_1", "00000099");
    EXPECT_EQ(field("sle_1"), "");
    EXPECT_EQ(field("em_1"), "2026-12-29 05:30:00");
    fill("em_1", "20261229083000");
    EXPECT_EQ(field("sle_1"), "") << "no receipt from a time after every receipt";
}

// A cashier ends every field with Enter, also a time whose last digit has already moved the cursor
// on: that Enter must leave the cursor where the time sent it, so that the end time is typed into
// 截止时间 and the start number stays.
TEST_F(uo_shoufeiqingkuang_test, an_enter_after_a_time_that_moved_on_by_itself_stays_put)
{
    test::find("em_1")->setFocus();
    test::type("20261229053000");
    test::press(Qt::Key_Return);
    EXPECT_EQ(test::focused_control(), "em_2");
    test::type("20261229073000");
    test::press(Qt::Key_Return);
    EXPECT_EQ(test::focused_control(), "sle_1");
    EXPECT_EQ(field("em_2"), "2026-12-29 07:30:00");
    EXPECT_EQ(field("sle_1"), "00000002");
    EXPECT_EQ(field("sle_2"), "00000003");
    test::press(Qt::Key_Return);
    EXPECT_EQ(test::focused_control(), "sle_2") << "a second Enter moves on";
    command('C');
    EXPECT_EQ(list("zf").row_count(), 2);
}

TEST_F(uo_shoufeiqingkuang_test, lists_charged_and_voided_receipts_only_with_every_field_filled)
{
    fill("em_1", "20261229050000");
    test::expect_box("提示", "您输入的时间段或者发票编号错误,请重新输入!");
    command('C');
    test::expect_no_more_boxes();

    fill("em_2", "20261229080000");
    command('C');
    EXPECT_EQ(list("lp").row_count(), 2);
    EXPECT_EQ(list("zf").row_count(), 2);
    EXPECT_EQ(list("lp").describe(u"Evaluate('sum(单据金额 for all)', 0)"), "57.5");
    EXPECT_EQ(list("zf").get_item(2, u"单据金额"), value());
}

// At the frame's first size, narrower than the lists and the period in one row ask for, every text of
// the period and of the lists shows whole, 发生时间 keeps clear of 姓名, and the amounts and their total
// stand clear of the scroll bar of a list that outgrows its room.
TEST_F(uo_shoufeiqingkuang_test, shows_the_period_and_the_lists_whole_at_the_frames_first_size)
{
    for (int extra = 0; extra < 30; ++extra)
        exec("insert into 发票记录 (发票编号, 发生时间, 作废) values (?1, ?2, '0')",
             {QString("%1").arg(100 + extra, 8, 10, QChar('0')),
              QString("2026-12-29 07:%1:00").arg(extra + 1, 2, 10, QChar('0'))});
    fill("em_1", "20261229050000");
    fill("em_2", "20261229080000");
    command('C');
    ASSERT_GT(list("lp").vertical_scroll_bar_width(), 0);
    for (const char* name : {"em_1", "em_2", "sle_1", "sle_2"}) {
        const auto* edit = test::find<QLineEdit>(name);
        // The field's box and a pixel of air on either side, beside the spin buttons of a time.
        EXPECT_GE(edit->width() - edit->textMargins().right(),
                  QFontMetricsF(edit->font()).horizontalAdvance(edit->text()) + 3)
            << name << " " << edit->text().toStdString();
    }
    const double date_time =
        QFontMetricsF(desk_font({.points = 12}, paint_target::screen), &measuring_device())
            .horizontalAdvance("2026-12-29 05:00:00");
    for (const char* name : {"lp", "zf"}) {
        datawindow& shown = list(name);
        const int time_x = shown.describe(u"发生时间.x").toInt();
        const int time_width = shown.describe(u"发生时间.width").toInt();
        EXPECT_GE(time_width, date_time) << name;
        EXPECT_GT(shown.describe(u"姓名.x").toInt(), time_x + time_width) << name;
        const auto* view = test::find<QAbstractScrollArea>(name);
        const int room = view->viewport()->width() -
                         (view->verticalScrollBar()->isVisible() ? 0 : shown.vertical_scroll_bar_width());
        for (const char* object : {"单据金额", "单据金额_t", "汇总合计"})
            EXPECT_LE(shown.describe(QString("%1.x").arg(object)).toInt() +
                          shown.describe(QString("%1.width").arg(object)).toInt(),
                      room)
                << name << " " << object;
    }
}

TEST_F(uo_shoufeiqingkuang_test, recalls_a_listed_receipt_into_the_charging_window)
{
    fill("em_1", "20261229050000");
    fill("em_2", "20261229080000");
    command('C');
    test::expect_box("提示", "请选择您要提的单据类型,[是]为收费单据[否]为作废单据[取消]为返回!", 3);
    command('T');
    EXPECT_EQ(find_window<win_menzhenshoufei>(), nullptr);

    list("zf").set_row(2);
    test::expect_box("提示", "请选择您要提的单据类型,[是]为收费单据[否]为作废单据[取消]为返回!", 2);
    command('T');
    test::expect_no_more_boxes();
    auto* charging = find_window<win_menzhenshoufei>();
    ASSERT_NE(charging, nullptr);
    EXPECT_EQ(charging->uo.fp.get_item(1, u"发票编号"), value("00000003"));
    EXPECT_EQ(charging->uo.fp.get_item(1, u"作废"), value("1"));
    EXPECT_EQ(charging->uo.sf.row_count(), 0) << "a number voided before use has no lines";
    EXPECT_TRUE(charging->uo.fp.enabled()) << "the browser changes nothing of what is enabled";

    // The charging window that is open already comes to the front with the receipt in place of its form.
    ASSERT_TRUE(charging->uo.fp.set_item(1, u"姓名", value("李四")));
    open_sheet<win_shoufeiqingkuang>(*frame_, sheet_arrangement::layered);
    list("lp").set_row(2);
    test::expect_box("提示", "请选择您要提的单据类型,[是]为收费单据[否]为作废单据[取消]为返回!", 1);
    command('T');
    test::expect_no_more_boxes();
    EXPECT_EQ(find_window<win_menzhenshoufei>(), charging);
    EXPECT_EQ(active_window(), charging);
    EXPECT_EQ(charging->uo.fp.get_item(1, u"发票编号"), value("00000004"));
    EXPECT_EQ(charging->uo.fp.get_item(1, u"姓名"), value("张三"));
    EXPECT_EQ(charging->uo.sf.row_count(), 2);

    // The browser opens while a settlement window is open; the charging window only says why it does
    // not.
    close_window(*charging);
    close_window(*browser_);
    test::expect_box("提示", "您是第一次使用每日结帐,请手工输入结帐时间或发票编号!");
    ASSERT_NE(open_window("win_meirijiezhang"), nullptr);
    browser_ = open_sheet<win_shoufeiqingkuang>(*frame_, sheet_arrangement::layered);
    ASSERT_NE(browser_, nullptr);
    fill("em_1", "20261229050000");
    fill("em_2", "20261229080000");
    command('C');
    list("lp").set_row(2);
    test::expect_box("提示", "请选择您要提的单据类型,[是]为收费单据[否]为作废单据[取消]为返回!", 1);
    test::expect_box("提示", "您现在处在结账状态下，请先关闭结账窗口再收费!");
    command('T');
    test::expect_no_more_boxes();
    EXPECT_EQ(find_window<win_menzhenshoufei>(), nullptr);
    EXPECT_EQ(list("lp").row_count(), 2);
    EXPECT_EQ(list("lp").get_row(), 2);
}

TEST_F(uo_shoufeiqingkuang_test, pages_and_saves_the_charged_list_as_a_spreadsheet)
{
    for (int extra = 0; extra < 40; ++extra)
        exec("insert into 发票记录 (发票编号, 发生时间, 作废) values (?1, ?2, '0')",
             {QString("%1").arg(100 + extra, 8, 10, QChar('0')), now() - std::chrono::minutes(extra + 1)});
    datawindow& charged = list("lp");
    for (const char letter : {'B', 'U', 'D', 'E'})
        command(letter);
    EXPECT_EQ(charged.get_row(), 0) << "an empty list has no row to go to";
    fill("em_1", "20261229050000");
    fill("em_2", "20261229090000");
    command('C');
    ASSERT_EQ(charged.row_count(), 42);
    command('E');
    EXPECT_EQ(charged.get_row(), 42);
    command('B');
    EXPECT_EQ(charged.get_row(), 1);
    command('D');
    EXPECT_GT(charged.get_row(), 1);
    command('U');
    EXPECT_EQ(charged.get_row(), 1);

    test::expect_save_dialog(folder.filePath("收费票据"));
    command('P');
    test::workbook_reader saved(folder.filePath("收费票据.XLS"));
    saved.select(0);
    EXPECT_EQ(saved.rows(), 43u);
    EXPECT_EQ(saved.cell(0, 1).text, "发票编号");
    EXPECT_EQ(saved.cell(1, 1).text, "00000001");

    test::expect_save_dialog(folder.filePath("不在/收费票据.XLS"));
    test::expect_box("错误", "系统在保存电子表格文件时出现错误!");
    command('P');
    test::expect_no_more_boxes();
}

// An export that the disk cannot hold leaves no part of a workbook, which a spreadsheet would open as
// the whole list.
TEST_F(uo_shoufeiqingkuang_test, an_export_that_the_disk_cannot_hold_leaves_no_file_and_says_so)
{
    test::small_disk disk(folder.filePath("disk"), 64);
    if (!disk.mounted())
        GTEST_SKIP() << "this system lets the test mount no disk of its own";
    for (int extra = 0; extra < 100; ++extra)
        exec("insert into 发票记录 (发票编号, 发生时间, 姓名, 作废) values (?1, ?2, '张三', '0')",
             {QString("%1").arg(100 + extra, 8, 10, QChar('0')), now() - std::chrono::seconds(extra + 1)});
    fill("em_1", "20261229000000");
    fill("em_2", "20261229090000");
    command('C');
    disk.leave_free(4);
    test::expect_save_dialog(disk.path() + "/收费票据.XLS");
    test::expect_box("错误", "系统在保存电子表格文件时出现错误!");
    command('P');
    test::expect_no_more_boxes();
    EXPECT_EQ(disk.files(), QStringList());
}

} // namespace
} // namespace desk
