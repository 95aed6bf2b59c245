#include "app/charging/receipt_store.h"
#include "app/common/desk.h"
#include "app/common/globals.h"
#include "runtime/ui/window_registry.h"
#include "tests/app/support/charging_desk.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/small_disk.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QScreen>

namespace desk {
namespace {

const QString confirm_void = "您确认要作废当前选择的收费单据吗?";
const QString never_used = "当前发票还没有使用过,你是否需要作废?";

class uo_shoufei_test : public charging_desk {
protected:
    /// A cashier's new form for 张三, with `code` typed into line 1 and the cursor in its quantity.
    void cashier_takes(const char* code)
    {
        quanxian = right::cashier;
        open_charging();
        fill_form("张三", {});
        type(code);
        press(Qt::Key_Return);
    }
    /// Charges 血常规 to 张三 where the receipt cannot be printed: the receipt is stored, and the
    /// notice says so.
    void charge_that_fails_to_print()
    {
        open_charging();
        fill_form("张三", {{"XCG", "1"}});
        expect_payment("12.5", "20");
        test::expect_box("提示", "您的收费单据已经保存,但在打印票据时出现错误,请检查打印机后重打该票据!");
        alt('S');
        test::expect_no_more_boxes();
        EXPECT_EQ(rows("发票记录"), 1);
    }
};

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
    charge("60.3");
    EXPECT_EQ(rows("发票记录", "发票编号 = '00000001' and 姓名 = '张三' and 作废 = '0'"), 1);
    EXPECT_EQ(rows("收费记录", "发票编号 = '00000001'"), 2);
    EXPECT_EQ(book_from("00000001").current, "00000002");
    EXPECT_EQ(QDir("printouts").entryList(QDir::Files).size(), 1);
    EXPECT_EQ(header("发票编号"), "00000002");
    EXPECT_EQ(focus(), "fp 姓名");
}

// A NUL ends a text in SQL, while paper prints on after it: the name must reach both whole.
TEST_F(uo_shoufei_test, control_characters_typed_or_pasted_into_the_name_are_dropped)
{
    open_charging();
    type(QString("前") + QChar(0) + "中\x1b");
    QApplication::clipboard()->setText(QString(QChar(0)) + "后");
    press(Qt::Key_V, Qt::ControlModifier);
    fill_form("", {{"xcg", "1"}});
    charge("12.5");
    EXPECT_EQ(scalar("select 姓名 from 发票记录 where 发票编号 = '00000001'").text(), "前中后");
    const QStringList printed = QDir("printouts").entryList(QDir::Files);
    ASSERT_EQ(printed.size(), 1);
    const QString paper = vx::test::pdf_text(QDir("printouts").filePath(printed.front()), 1);
    EXPECT_TRUE(paper.contains("前中后")) << paper.toStdString();
}

// The department's name shows whole in its field while it is edited, and in the list it drops.
TEST_F(uo_shoufei_test, the_department_shows_its_names_whole_while_it_is_edited)
{
    exec("update 科室信息 set 科室名称 = '体检中心门诊部' where 科室代码 = '01'");
    exec("insert into 科室信息 values ('02', '影像科放射室')");
    open_charging();
    type("张三");
    press(Qt::Key_Return);
    ASSERT_EQ(focus(), "fp 科室");
    const auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    const auto shows_whole = [&](const QString& name) {
        EXPECT_EQ(field->text(), name);
        const QMargins margins = field->textMargins();
        EXPECT_LE(QFontMetricsF(field->font()).horizontalAdvance(name),
                  field->width() - margins.left() - margins.right())
            << name.toStdString();
    };
    shows_whole("体检中心门诊部");
    press(Qt::Key_Down);
    shows_whole("影像科放射室");

    press(Qt::Key_F4);
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->width(), QFontMetricsF(list->font()).horizontalAdvance("体检中心门诊部"));
    EXPECT_GT(list->width(), field->width());
    press(Qt::Key_Escape);
}

// A name longer than the list was drawn for still shows whole, in the list's own type: the list drops
// as wide as its longest name, and stays on the screen.
TEST_F(uo_shoufei_test, the_department_list_drops_as_wide_as_its_longest_name)
{
    const QString longest = "超声影像科（彩色多普勒超声及心电图检查室）";
    const QString column_full = QString(30, u'检');
    exec("insert into 科室信息 values ('02', ?)", {vx::value(longest)});
    exec("insert into 科室信息 values ('03', ?)", {vx::value(column_full)});
    open_charging();
    type("张三");
    press(Qt::Key_Return);
    ASSERT_EQ(focus(), "fp 科室");
    // The field stands near the screen's right edge, where a list that wide would cross it.
    QWidget* field = QApplication::focusWidget();
    QWidget* top = field->window();
    const QRect screen = top->screen()->availableGeometry();
    top->move(top->pos() + QPoint(screen.right() - 200 - field->mapToGlobal(QPoint()).x(), 0));
    press(Qt::Key_F4);
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    const QFontMetricsF metrics(list->font());
    for (const QString& name : {longest, column_full})
        EXPECT_GE(list->width(), metrics.horizontalAdvance(name) + 4) << name.toStdString();
    EXPECT_TRUE(list->screen()->availableGeometry().contains(list->geometry()));
    press(Qt::Key_Escape);
}

// The access key leaves the cell as a click would: the code is looked up and its item charged.
TEST_F(uo_shoufei_test, a_charge_right_after_a_typed_code_charges_that_item)
{
    open_charging();
    fill_form("张三", {});
    type("XCG");
    charge("12.5");
    EXPECT_EQ(rows("收费记录", "收费代码 = 'XCG'"), 1);
}

// With several matches the cashier picks in the price list; whatever left the cell waits.
TEST_F(uo_shoufei_test, a_code_with_several_items_goes_to_the_price_list_and_the_marked_row_is_picked)
{
    open_charging();
    fill_form("张三", {});
    type("x");
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), "jg");
    ASSERT_EQ(panel().jg.row_count(), 2);
    EXPECT_TRUE(panel().jg.is_selected(1));
    press(Qt::Key_Down);
    EXPECT_TRUE(panel().jg.is_selected(2));
    EXPECT_FALSE(panel().jg.is_selected(1));
    press(Qt::Key_Return);
    EXPECT_EQ(line_item(1, "收费代码"), "XDT");
    EXPECT_EQ(line_item(1, "数量"), "1");
    EXPECT_EQ(focus(), "sf 1 收费代码");
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), "sf 1 数量");
    press(Qt::Key_Return);

    // The charge and a move to another line both wait for the pick; Shift or Ctrl with Enter picks too.
    type("X");
    alt('S');
    EXPECT_EQ(focus(), "jg");
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(focus(), "sf 2 收费代码");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    type("x");
    press(Qt::Key_Down);
    EXPECT_EQ(focus(), "jg");
    EXPECT_EQ(panel().sf.get_row(), 3);
    EXPECT_EQ(panel().jg.row_count(), 2) << "the narrowing stays";
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(codes(), (QStringList{"XDT", "XCG", "XCG", "", ""}));
    test::expect_no_more_boxes();
}

TEST_F(uo_shoufei_test, a_code_that_fits_no_item_is_refused_and_an_emptied_code_removes_its_line)
{
    open_charging();
    fill_form("张三", {{"XCG", "1"}, {"GGN", "2"}, {"XDT", "3"}});
    for (const char* typed : {"ZZZ", "'", "%"}) {
        test::expect_box("提示", "您输入的收费代码错误,系统没有找到该收费项目!");
        type(typed);
        press(Qt::Key_Return);
        test::expect_no_more_boxes();
        EXPECT_EQ(focus(), "sf 4 收费代码") << typed;
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
    }
    panel().sf.set_row(2);
    panel().sf.set_column(u"收费代码");
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    press(Qt::Key_Tab);
    EXPECT_EQ(codes(), (QStringList{"XCG", "XDT", "", "", ""}));
    EXPECT_EQ(panel().jg.row_count(), 3) << "the price list shows every item again";
}

TEST_F(uo_shoufei_test, only_lines_with_a_code_are_charged_and_summed)
{
    open_charging();
    type("张三");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    type("3");
    press(Qt::Key_Return);
    type("XCG");
    press(Qt::Key_Return);
    charge("12.5");
    EXPECT_EQ(rows("收费记录"), 1);
}

// Nothing of a failed charge or void is stored, the form stays as typed, and trying again stores it
// whole.
TEST_F(uo_shoufei_test, a_failed_charge_or_void_leaves_the_form_as_typed_for_the_next_try)
{
    open_charging();
    fill_form("张三", {{"XCG", "2"}});
    fail_at(write::lines);
    expect_payment("25", "30");
    test::expect_box("错误", "您在保存该收费单据时出现错误!");
    alt('S');
    test::expect_no_more_boxes();
    EXPECT_EQ(rows("发票记录"), 0);
    EXPECT_EQ(header("发票编号"), "00000001");
    EXPECT_EQ(header("姓名"), "张三");
    EXPECT_EQ(codes().front(), "XCG");
    exec("drop trigger 拒绝");
    charge("25");
    EXPECT_EQ(rows("收费记录", "发票编号 = '00000001' and 数量 = 2"), 1);

    type("李四");
    fail_at(write::header);
    test::expect_box("提示", confirm_void, 1);
    test::expect_box("提示", never_used, 1);
    test::expect_box("提示", "系统在更新您的发票使用情况时出现错误!");
    alt('Z');
    test::expect_no_more_boxes();
    EXPECT_EQ(header("作废"), "0");
    EXPECT_EQ(header("姓名"), "李四");
    exec("drop trigger 拒绝");
    test::expect_box("提示", confirm_void, 1);
    test::expect_box("提示", never_used, 1);
    alt('Z');
    test::expect_no_more_boxes();
    EXPECT_EQ(rows("发票记录", "发票编号 = '00000002' and 作废 = '1' and 姓名 = '李四'"), 1);
    EXPECT_EQ(header("发票编号"), "00000003");
}

// Enter from the fifth line goes on to the bar, whose first button is 作废. A run of Enter there
// pressed it and answered its questions with 是: the form in hand was voided.
TEST_F(uo_shoufei_test, a_run_of_enter_after_the_fifth_line_voids_nothing)
{
    open_charging();
    fill_form("张三", {{"XCG", "1"}, {"GGN", "1"}, {"XDT", "1"}, {"XCG", "2"}, {"GGN", "2"}});
    EXPECT_EQ(focus(), "pb_2") << "&Z作废";
    for (int enter = 0; enter < 3; ++enter)
        press(Qt::Key_Return);
    test::expect_no_more_boxes();
    EXPECT_EQ(rows("发票记录"), 0);
    EXPECT_EQ(header("作废"), "0");
    EXPECT_EQ(codes(), (QStringList{"XCG", "GGN", "XDT", "XCG", "GGN"}));
}

// Enter at either question before a void answers 否.
TEST_F(uo_shoufei_test, enter_at_the_questions_before_a_void_keeps_the_form)
{
    open_charging();
    fill_form("张三", {{"XCG", "1"}});
    test::expect_box("提示", confirm_void, [] { test::press(Qt::Key_Return); });
    alt('Z');
    test::expect_box("提示", confirm_void, 1);
    test::expect_box("提示", never_used, [] { test::press(Qt::Key_Return); });
    alt('Z');
    test::expect_no_more_boxes();
    EXPECT_EQ(rows("发票记录"), 0);
    EXPECT_EQ(header("发票编号"), "00000001");
    EXPECT_EQ(header("姓名"), "张三");
    EXPECT_EQ(codes().front(), "XCG");
}

// A charge that stops short of storing leaves the cursor where the cashier goes on: in the payer on a
// form that holds nothing yet, in the lines once it holds a payer.
TEST_F(uo_shoufei_test, esc_in_the_payment_keeps_the_form_and_cancel_starts_a_new_one)
{
    open_charging();
    test::expect_box("提示", "您没有输入收费记录,请输入收费记录后再收费!");
    alt('S');
    test::expect_no_more_boxes();
    EXPECT_EQ(focus(), "fp 姓名");
    fill_form("张三", {});
    test::expect_box("提示", "您没有输入收费记录,请输入收费记录后再收费!");
    alt('S');
    test::expect_no_more_boxes();
    EXPECT_EQ(focus(), "sf 1 收费代码");
    type("XCG");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    test::expect_window("win_shoufei", [](window& dialog) {
        in_front(dialog);
        test::press(Qt::Key_Escape);
    });
    alt('S');
    EXPECT_EQ(header("姓名"), "张三");
    EXPECT_EQ(codes().front(), "XCG");
    EXPECT_EQ(focus(), "sf 2 收费代码");
    type("GGN");
    press(Qt::Key_Return);
    EXPECT_EQ(codes(), (QStringList{"XCG", "GGN", "", "", ""}));

    test::expect_window("win_shoufei", [](window& dialog) {
        in_front(dialog);
        test::press_access_key('X');
    });
    test::expect_box("提示", never_used, 2);
    alt('S');
    test::expect_no_more_boxes();
    EXPECT_EQ(header("发票编号"), "00000001");
    EXPECT_EQ(header("姓名"), "");
    EXPECT_EQ(codes().front(), "");
    EXPECT_EQ(rows("发票记录"), 0);
}

TEST_F(uo_shoufei_test, a_stored_header_left_on_screen_is_neither_charged_again_nor_written_into)
{
    exec("update 发票使用情况 set 截止编号 = '00000001'");
    open_charging();
    fill_form("张三", {{"XCG", "1"}});
    expect_payment("12.5", "20");
    test::expect_box("错误", "当前没有可以使用的发票数据,请检查是否有发票记录!");
    alt('S');
    EXPECT_EQ(header("发票编号"), "00000001");
    test::expect_box("提示", "当前收费单据已经保存过,您不能再次收费!");
    alt('S');
    test::expect_no_more_boxes();
    panel().jg.set_focus();
    press(Qt::Key_Return);
    EXPECT_EQ(rows("收费记录"), 1);
    EXPECT_EQ(codes(), QStringList{"XCG"}) << "the form shows the stored lines alone";
}

// The browser's recall leaves the header open to typing; a void still writes only the flag.
TEST_F(uo_shoufei_test, voiding_a_recalled_receipt_writes_its_flag_alone)
{
    open_charging();
    fill_form("张三", {{"GGN", "1"}});
    charge("35.3");
    panel().fp.retrieve({"00000001"});
    EXPECT_EQ(codes(), QStringList{"GGN"});
    panel().fp.set_focus();
    panel().fp.set_column(u"姓名");
    press(Qt::Key_A, Qt::ControlModifier);
    type("王五");
    test::expect_box("提示", confirm_void, 1);
    alt('Z');
    test::expect_no_more_boxes();
    EXPECT_EQ(scalar("select 姓名 || 作废 from 发票记录 where 发票编号 = '00000001'"), value("张三1"));
    EXPECT_EQ(rows("收费记录"), 1);
    EXPECT_EQ(book_from("00000001").current, "00000002");
    EXPECT_EQ(header("发票编号"), "00000002");
}

TEST_F(uo_shoufei_test, a_recalled_receipt_is_shown_disabled_and_a_voided_one_locked)
{
    open_charging();
    fill_form("张三", {{"XCG", "1"}});
    charge("12.5");
    clock.advance(std::chrono::seconds{1});
    fill_form("李四", {{"XDT", "1"}});
    charge("20");
    clock.advance(std::chrono::seconds{60});
    receipt_header second = {.serial = 2, .number = "00000002"};
    ASSERT_TRUE(void_receipt(sqlca, second).ok());

    for (const char* number : {"00000001", "00000002"}) {
        test::expect_window("win_tidan", [&](window& dialog) {
            in_front(dialog);
            auto* list = dynamic_cast<datawindow*>(control::owner_of(test::find_widget("dw_1")));
            ASSERT_NE(list, nullptr);
            list->set_focus();
            list->set_row(QString(number).right(1).toInt());
            test::press(Qt::Key_Return);
        });
        alt('T');
        EXPECT_EQ(header("发票编号"), number);
        EXPECT_FALSE(panel().fp.enabled());
        EXPECT_FALSE(panel().sf.enabled());
    }
    EXPECT_EQ(panel().sf.describe(u"收费代码.protect 数量.protect 价格.protect"), "1\n1\n1");
    test::expect_box("提示", "您不能对作废发票重新打印!");
    alt('C');
    test::expect_no_more_boxes();
    alt('H');
    EXPECT_TRUE(panel().fp.enabled());
    EXPECT_EQ(header("发票编号"), "00000003");
    EXPECT_EQ(panel().sf.describe(u"收费代码.protect 数量.protect 价格.protect"), "0\n0\n1");
}

// The administrator changed books while the form was open: its number is no longer the book's.
TEST_F(uo_shoufei_test, a_new_form_after_the_books_changed_offers_no_void_and_takes_the_right_number)
{
    open_charging();
    type("张三");
    exec("update 发票使用情况 set 状态 = '停止使用'");
    receive_book("00000500", "00000599", "使用中");
    alt('H');
    test::expect_no_more_boxes();
    EXPECT_EQ(header("发票编号"), "00000500");
    EXPECT_EQ(rows("发票记录"), 0);
}

TEST_F(uo_shoufei_test, a_failed_print_says_the_receipt_is_stored_and_a_reprint_prints_it)
{
    QFile blocking("printouts");
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    charge_that_fails_to_print();

    ASSERT_TRUE(QFile::remove("printouts"));
    panel().fp.retrieve({"00000001"});
    alt('C');
    EXPECT_EQ(QDir("printouts").entryList(QDir::Files).size(), 1);
    EXPECT_EQ(header("发票编号"), "00000002");
}

// The receipt's PDF that the disk cannot hold is no printout: nothing of it is left, and the cashier
// hears to print the stored receipt again.
TEST_F(uo_shoufei_test, a_receipt_that_the_disk_cannot_hold_leaves_no_file_and_says_so)
{
    test::small_disk disk("printouts", 64);
    if (!disk.mounted())
        GTEST_SKIP() << "this system lets the test mount no disk of its own";
    disk.leave_free(8);
    charge_that_fails_to_print();
    EXPECT_EQ(disk.files(), QStringList());
}

// The books' disk fills as the charge writes its journal: nothing is stored, the form stays as typed
// under its number, and once there is room again the same form is charged under that number.
TEST_F(uo_shoufei_test, a_charge_that_the_books_disk_cannot_hold_keeps_the_form_for_the_next_try)
{
    test::small_disk disk("books", 2048);
    if (!disk.mounted())
        GTEST_SKIP() << "this system lets the test mount no disk of its own";
    vx::sqlca.disconnect();
    ASSERT_TRUE(QFile::copy("database.db", "books/database.db"));
    ASSERT_TRUE(vx::sqlca.connect_to_file("books/database.db"));
    open_charging();
    fill_form("张三", {{"XCG", "2"}});
    disk.leave_free(0);
    expect_payment("25", "30");
    test::expect_box("错误", "您在保存发票单据时出现错误!");
    alt('S');
    test::expect_no_more_boxes();
    EXPECT_EQ(rows("发票记录"), 0);
    EXPECT_EQ(header("发票编号"), "00000001");
    EXPECT_EQ(header("姓名"), "张三");
    EXPECT_EQ(line_item(1, "收费代码"), "XCG");
    EXPECT_EQ(line_item(1, "数量"), "2");
    EXPECT_EQ(disk.files(), QStringList({"database.db"})) << "no journal is left behind";

    disk.free_ballast();
    charge("25", "30");
    EXPECT_EQ(rows("发票记录", "发票编号 = '00000001' and 姓名 = '张三'"), 1);
    EXPECT_EQ(rows("收费记录", "发票编号 = '00000001' and 数量 = 2"), 1);
    EXPECT_EQ(header("发票编号"), "00000002");
    vx::sqlca.disconnect();
}

TEST_F(uo_shoufei_test, without_books_the_form_has_no_number_and_nothing_is_charged)
{
    exec("delete from 发票使用情况");
    test::expect_box("错误", "当前没有可以使用的发票数据,请检查是否有发票记录!");
    open_charging();
    test::expect_no_more_boxes();
    EXPECT_EQ(header("发票编号"), "");
    EXPECT_EQ(panel().sf.row_count(), 0);
    test::expect_box("错误", "当前没有可以使用的发票数据,请检查是否有发票记录!");
    alt('S');
    test::expect_no_more_boxes();
}

// A cashier's refund line needs an administrator's grant, once per form; an administrator needs none.
TEST_F(uo_shoufei_test, a_quantity_of_zero_or_less_needs_a_grant_once_per_form)
{
    cashier_takes("XCG");
    test::expect_window("win_shouquan", [](window& grant) { close_window(grant); });
    type("0");
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), "sf 1 数量");
    EXPECT_EQ(line_item(1, "数量"), "1");
    test::expect_window("win_shouquan", [](window& grant) { close_with_return(grant, "true"); });
    press(Qt::Key_Return);
    EXPECT_EQ(line_item(1, "数量"), "0");
    type("GGN");
    press(Qt::Key_Return);
    type("-1");
    press(Qt::Key_Return);
    test::expect_no_more_boxes();
    EXPECT_EQ(line_item(2, "数量"), "-1");

    test::expect_box("提示", never_used, 2);
    alt('H');
    test::expect_no_more_boxes();
    fill_form("李四", {});
    type("XDT");
    press(Qt::Key_Return);
    test::expect_window("win_shouquan", [](window& grant) { close_window(grant); });
    type("0");
    press(Qt::Key_Return);
    test::expect_no_more_boxes();
    press(Qt::Key_A, Qt::ControlModifier);
    type("2");
    press(Qt::Key_Return);

    quanxian = right::administrator;
    test::expect_box("提示", never_used, 2);
    alt('H');
    fill_form("王五", {{"XDT", "0"}});
    test::expect_no_more_boxes();
    EXPECT_EQ(line_item(1, "数量"), "0");
}

// A line of 2.5 × 0.01 is 0.025 yuan: the form shows it, adds it and asks for it as 0.03, as the receipt
// prints it and the books hold it.
TEST_F(uo_shoufei_test, a_line_finer_than_a_fen_is_shown_added_and_asked_for_to_the_fen)
{
    exec("insert into 收费项目 values ('YP', '维生素片', '片', 0.01)");
    open_charging();
    fill_form("张三", {{"YP", "2.5"}, {"YP", "2.5"}});
    const data_store& lines = panel().sf.store();
    EXPECT_EQ(lines.display_text(1, *lines.definition().find_object(u"合计")), "0.03");
    EXPECT_EQ(lines.display_text(0, *lines.definition().find_object(u"sum")), "0.06");
    charge("0.06");
    EXPECT_EQ(scalar("select group_concat(数量 || '×' || 价格) from 收费记录"), value("2.5×0.01,2.5×0.01"));
}

// The guard reads the quantity as the line holds it, to the hundredth: a typed 0.004 is stored as 0, a
// line of nothing, and needs the grant as 0 does; 0.005 is a hundredth and needs none.
TEST_F(uo_shoufei_test, a_quantity_that_the_line_holds_as_zero_needs_a_grant)
{
    cashier_takes("XCG");
    test::expect_window("win_shouquan", [](window& grant) { close_window(grant); });
    type("0.004");
    press(Qt::Key_Return);
    test::expect_no_more_boxes();
    EXPECT_EQ(focus(), "sf 1 数量");
    EXPECT_EQ(line_item(1, "数量"), "1") << "refused without the grant";

    press(Qt::Key_A, Qt::ControlModifier);
    type("0.005");
    press(Qt::Key_Return);
    test::expect_no_more_boxes();
    EXPECT_EQ(line_item(1, "数量"), "0.01");
    EXPECT_EQ(focus(), "sf 2 收费代码");
}

TEST_F(uo_shoufei_test, charging_does_not_open_while_a_settlement_window_is_open)
{
    test::expect_box("提示", "您是第一次使用每日结帐,请手工输入结帐时间或发票编号!");
    ASSERT_NE(open_window("win_meirijiezhang"), nullptr);
    test::expect_box("提示", "您现在处在结账状态下，请先关闭结账窗口再收费!");
    EXPECT_EQ(open_window<win_menzhenshoufei>(), nullptr);
    test::expect_no_more_boxes();
}

} // namespace
} // namespace desk
