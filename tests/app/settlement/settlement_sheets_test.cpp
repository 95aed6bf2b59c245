// The settlement sheets at the keyboard: conditions typed and checked, the settle command with its
// picker and its printer question, the list of past settlements, and the sheets beside the charging
// window.

#include "app/common/desk.h"
#include "app/common/globals.h"
#include "app/settlement/settlement_ledger.h"
#include "app/settlement/settlement_sheet.h"
#include "layout/border_width.h"
#include "runtime/core/clock.h"
#include "runtime/core/geometry.h"
#include "runtime/ui/mdi_client.h"
#include "runtime/ui/window_registry.h"
#include "tests/app/support/settlement_books.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/widgets.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace desk {
namespace {

using namespace std::chrono_literals;

// A bare MDI frame for the sheets to open in: its only control is the client area, so nothing else
// in the frame competes for the keyboard.
class frame : public window {
public:
    frame() : window({.type = window_type::mdi_frame, .place = {0, 0, 5000, 3000}}) {}
    // The client area takes the whole new size after the base class has handled the resize, so the
    // sheets always have the full frame to lie in.
    void resize(int sizetype, int newwidth, int newheight) override
    {
        window::resize(sizetype, newwidth, newheight);
        client.set_size(newwidth, newheight);
    }
    mdi_client client{*this, "mdi_1"};
};

/// A control of a window, where controls of other windows carry the same name.
QWidget* inside(const char* window_name, const char* control)
{
    // Gives nullptr both when the window is not open and when it has no such control. The pickers
    // need this lookup because button names such as pb_1 recur from window to window.
    QWidget* top = test::find(window_name);
    return top ? top->findChild<QWidget*>(control) : nullptr;
}

const QString first_use = "您是第一次使用每日结帐,请手工输入结帐时间或发票编号!";
const QString after_settling = "请准备好打印机并更换纸张,收费继续?";

class settlement_sheets : public settlement_books {
protected:
    settlement_sheets()
    {
        // The constructor runs for each test, but the static makes the registration happen once
        // per process. The name given here is the one test::find later uses to reach the frame's
        // widget.
        static const bool registered = register_window<frame>("settlement_test_frame");
        static_cast<void>(registered);
        main = open_window<frame>();
        test::wait_until_active(*main);
    }

    template <class Sheet>
    Sheet* open_sheet_now()
    {
        Sheet* sheet = open_sheet<Sheet>(*main);
        // A notice shown while the sheet opened has taken the activation away from the frame.
        test::find("settlement_test_frame")->window()->activateWindow();
        // The sheet is null when it refused to open, and then there is nothing to wait for;
        // callers assert on the result before using it.
        if (sheet)
            test::wait_until_active(*sheet);
        return sheet;
    }

    /// Confirms the date picker after checking what it proposes.
    static void expect_picker(const QString& proposal)
    {
        // The handler runs only when the picker opens, after this function has returned, so it
        // captures the proposal by value. It must be registered before the key that opens the
        // picker is pressed, because that key press does not return until the modal window is
        // gone.
        test::expect_window("win_jiezhangshijian", [proposal](window&) {
            EXPECT_EQ(test::find<QLineEdit>("shijian")->text(), proposal);
            test::click(inside("win_jiezhangshijian", "pb_1"));
        });
    }

    /// Gives the keyboard back to a control after a box or a picker: the platform under test leaves the
    /// modal window that has gone active, or nothing.
    void refocus(control& where)
    {
        // The frame has to be active first: a control can only take the keyboard inside the active
        // window.
        back_to_the_frame();
        where.set_focus();
    }
    /// Gives the keyboard back to the frame, where it goes to the control that had it last.
    void back_to_the_frame()
    {
        QApplication::setActiveWindow(test::find("settlement_test_frame")->window());
        test::wait_until_active(*main);
    }

    int printouts() { return static_cast<int>(QDir("printouts").entryList({"*.pdf"}).size()); }

    frame* main = nullptr;
};

TEST_F(settlement_sheets, a_first_day_is_typed_settled_printed_refused_again_listed_and_deleted)
{
    clock.set(at("2026-12-29 09:10:00"));
    // The expected amount comes from these receipts: 0.5 × 12.5 + 1 × 35.3 = 41.55, then 20 that
    // is voided, then 2 × 12.5 = 25. The voided one keeps its number but adds no money, so the day
    // runs from 00000001 to 00000003 and comes to 41.55 + 25 = 66.55.
    charge({line("XCG", "0.5", "12.5"), line("GGN", "1", "35.3")});
    clock.advance(10min);
    void_receipt(charge({line("XDT", "1", "20")}));
    clock.advance(10min);
    charge({line("XCG", "2", "12.5")});
    clock.set(at("2026-12-29 14:00:00"));

    // With no settlement in the books there is no earlier end to start from, so the notice comes
    // up while the sheet is still opening and must be expected beforehand.
    test::expect_box("提示", first_use);
    auto* sheet = open_sheet_now<win_meirijiezhang>();
    ASSERT_NE(sheet, nullptr);
    condition_form& form = sheet->uo().conditions().tiaojian;
    form.set_focus();
    EXPECT_EQ(form.get_column_name(), "bshijian");
    // An end after now would take in receipts still to come.
    test::type("20261229091000");
    test::press(Qt::Key_Return);
    // Leaving the start time looks up the first receipt from that moment on. The first was charged
    // at exactly 09:10:00, so the bound is inclusive.
    EXPECT_EQ(form.get_item(1, u"bbianhao"), value("00000001"));
    test::expect_box("提示", "您输入的截止时间错误,请重新输入!");
    // One second after the clock's 14:00:00 is refused and the keyboard stays in eshijian;
    // 14:00:00 itself is accepted below and finds 00000003, the last receipt.
    test::type("20261229140001");
    test::press(Qt::Key_Tab);
    refocus(form);
    EXPECT_EQ(form.get_column_name(), "eshijian");
    // Back to the first position of the field, so that the second entry overwrites the refused one
    // instead of continuing behind it.
    test::press(Qt::Key_Home);
    test::type("20261229140000");
    test::press(Qt::Key_Tab);
    EXPECT_EQ(form.get_item(1, u"ebianhao"), value("00000003"));

    expect_picker("2026-12-29");
    // Answer 1 agrees to print, which is why one PDF is counted below. The month test answers 2
    // and still finds its settlement stored: the question decides the printing, not the settling.
    test::expect_box("提示", after_settling, 1);
    test::press_access_key('J');
    refocus(form);
    EXPECT_EQ(scalar("select 结帐金额 || ' ' || 标志 from 结帐记录"), value("66.55 20261229"));
    // Three valid lines make two rows, because XCG was charged on two receipts and is summed under
    // one; the voided XDT has none.
    EXPECT_EQ(sheet->uo().tongji.row_count(), 2);
    EXPECT_EQ(printouts(), 1);

    // The conditions still hold the day just settled.
    expect_picker("2026-12-29");
    // The refusal comes after the picker is confirmed, since only then is it known which day would
    // be settled.
    test::expect_box("提示", "您输入的结帐时间可能重复结帐,请核对后再结帐!");
    test::press_access_key('J');

    auto& list = sheet->uo().jiezhang.jiezhangjilu;
    refocus(form);
    test::expect_window("win_shijianduan", [](window&) {
        // The proposed range starts one month before the clock's date: 2026-12-29 gives
        // 2026-11-29.
        EXPECT_EQ(test::find<QLineEdit>("shijian1")->text(), "2026-11-29");
        test::click(inside("win_shijianduan", "pb_1"));
    });
    test::press_access_key('C');
    refocus(form);
    ASSERT_EQ(list.row_count(), 1);
    test::expect_box("提示", "您确认要删除该结帐记录吗?", 1);
    // S takes the row out of the list; the table is checked only after B has saved the deletion.
    // With the last settlement gone, saving brings the first-use notice back.
    test::press_access_key('S');
    refocus(form);
    EXPECT_EQ(list.row_count(), 0);
    // Saved, the day is gone and the conditions start afresh.
    test::expect_box("提示", first_use);
    test::press_access_key('B');
    refocus(form);
    EXPECT_EQ(rows("结帐记录"), 0);
    EXPECT_EQ(form.get_item(1, u"bbianhao"), value("00000001"));

    test::press_access_key('T');
    EXPECT_FALSE(find_window("win_meirijiezhang"));
}

// The operator types at once: a sheet opens with the keys in the first condition that takes typing, a
// proposed start being closed, and a refused settle hands them to the field its notice names.
TEST_F(settlement_sheets, take_the_keys_in_the_first_open_condition_and_after_a_refusal_in_the_field_it_names)
{
    clock.set(at("2026-12-29 09:10:00"));
    charge({line("XCG", "1", "12.5")});
    clock.set(at("2026-12-29 14:00:00"));

    test::expect_box("提示", first_use);
    auto* sheet = open_sheet_now<win_meirijiezhang>();
    ASSERT_NE(sheet, nullptr);
    condition_form& form = sheet->uo().conditions().tiaojian;
    EXPECT_EQ(test::focused_control(), "tiaojian");
    EXPECT_EQ(form.get_column_name(), "bshijian");
    test::type("20261229091000");
    test::press(Qt::Key_Return);
    EXPECT_EQ(form.get_item(1, u"bbianhao"), value("00000001"));
    // The end time is still empty here, so J is refused before any picker opens.
    test::expect_box("提示", settlement_notice::incomplete);
    test::press_access_key('J');
    // Deliberately not refocus(): that would put the keyboard into the form itself and hide
    // whether the refusal had done so. Only the frame is activated, and the control it remembers
    // is checked.
    back_to_the_frame();
    EXPECT_EQ(test::focused_control(), "tiaojian");
    EXPECT_EQ(form.get_column_name(), "eshijian");
    test::type("20261229140000");
    test::press(Qt::Key_Tab);
    EXPECT_EQ(form.get_item(1, u"ebianhao"), value("00000001"));
    test::press_access_key('T');
    test::expect_no_more_boxes();

    // Days and a month settled: the next day and the next month each start where the last ended; no
    // year yet, whose start the administrator types.
    store_settlement("20261130", "2026-11-30 08:00:00", "2026-11-30 18:00:00", "00000001", "00000001",
                     "12.5");
    store_settlement("202611", "2026-11-01 08:00:00", "2026-11-30 18:00:00", "00000001", "00000001", "12.5",
                     "20261130", "20261130");
    store_settlement("20261201", "2026-12-01 08:00:00", "2026-12-01 18:00:00", "00000001", "00000001",
                     "12.5");
    const struct {
        const char* title;
        // Each sheet class needs its own template call, and the function type brings their
        // different pointer types down to window*.
        std::function<window*()> open;
        const char* column;
    } proposed[] = {{"每日结帐", [&] { return open_sheet_now<win_meirijiezhang>(); }, "eshijian"},
                    {"每月结帐", [&] { return open_sheet_now<win_meiyuejiezhang>(); }, "eshijian"},
                    {"每年结帐", [&] { return open_sheet_now<win_meinianjiezhang>(); }, "bshijian"}};
    for (const auto& each : proposed) {
        SCOPED_TRACE(each.title);
        // The cast gives nullptr both for a sheet that did not open and for one that is no
        // settlement sheet, so one assertion covers both.
        auto* opened = dynamic_cast<settlement_sheet*>(each.open());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(test::focused_control(), "tiaojian");
        EXPECT_EQ(opened->uo().conditions().tiaojian.get_column_name(), each.column);
        // Each sheet is closed before the next opens: their condition forms share the name
        // tiaojian, and focused_control() could not tell one from another.
        test::press_access_key('T');
    }
}

TEST_F(settlement_sheets, a_month_rolls_its_days_up_and_a_cancelled_find_keeps_the_list)
{
    store_settlement("20261130", "2026-11-30 08:00:00", "2026-11-30 18:00:00", "00000001", "00000009", "90");
    store_settlement("20261201", "2026-12-01 08:00:00", "2026-12-01 18:00:00", "00000010", "00000019",
                     "95.5");
    store_settlement("20261228", "2026-12-28 08:00:00", "2026-12-28 18:00:00", "00000020", "00000029",
                     "100.25");
    // November's settlement ends at receipt 00000009, so December's proposal starts at 00000010
    // and runs to 00000029, the end of the last settled day. The sum takes the two December days
    // only, 95.5 + 100.25 = 195.75, and leaves out the 90 of 20261130.
    store_settlement("202611", "2026-11-01 08:00:00", "2026-11-30 18:00:00", "00000001", "00000009", "90",
                     "20261101", "20261130");
    auto* sheet = open_sheet_now<win_meiyuejiezhang>();
    ASSERT_NE(sheet, nullptr);
    condition_form& form = sheet->uo().conditions().tiaojian;
    auto& list = sheet->uo().jiezhang.jiezhangjilu;
    refocus(form);
    EXPECT_EQ(form.get_item(1, u"bbianhao"), value("00000010"));
    EXPECT_EQ(form.get_item(1, u"ebianhao"), value("00000029"));

    expect_picker("2026-12");
    test::expect_box("提示", after_settling, 2);
    test::press_access_key('J');
    refocus(form);
    EXPECT_EQ(
        scalar("select 结帐金额 || ' ' || 开始标志 || '-' || 截止标志 from 结帐记录 where 标志 = '202612'"),
        value("195.75 20261201-20261228"));
    EXPECT_EQ(printouts(), 0);

    test::expect_window("win_shijianduan", [](window&) { test::click(inside("win_shijianduan", "pb_1")); });
    test::press_access_key('C');
    refocus(form);
    ASSERT_EQ(list.row_count(), 2);
    // The earlier month cannot go while a later one stands.
    test::expect_box("提示", "该月份结帐之后已经有过结帐操作,您不能删除该结帐记录!");
    // The list opens on its first row, 202611, so this is the month S tries to delete while 202612
    // follows it.
    test::press_access_key('S');
    refocus(form);
    // pb_2 cancels the find. R then lists again from the range held in sshijiand, so two rows
    // afterwards show that the cancelled find left the confirmed range in place.
    test::expect_window("win_shijianduan", [](window&) { test::click(inside("win_shijianduan", "pb_2")); });
    test::press_access_key('C');
    refocus(form);
    test::press_access_key('R');
    EXPECT_EQ(list.row_count(), 2);
    // Row 2 is 202612, the month the report below must carry.
    list.set_row(2);
    // No receipts were charged in this test, only settlements stored, so the grid stays empty; the
    // reprint still goes ahead with the numbers the settlement itself holds.
    EXPECT_EQ(sheet->uo().tongji.row_count(), 0);
    // A reprint names who prints it, not who settled.
    shoufeirenyuan = "收费员";
    test::expect_box("提示", "请准备好打印机并更换纸张,是否继续?", 1);
    test::press_access_key('D');
    const QStringList pdfs = QDir("printouts").entryList({"*.pdf"});
    // The settling was answered with no printing, so the single PDF can only be this reprint.
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = test::pdf_text(QDir("printouts").filePath(pdfs[0]), 1);
    for (const char* expected : {"2026年12月收入月结帐报表", "发票编号:00000010-00000029", "填报人:收费员"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
}

TEST_F(settlement_sheets, the_grid_shares_its_width_among_its_columns_and_both_lists_end_beside_their_bars)
{
    store_settlement("20261201", "2026-12-01 08:00:00", "2026-12-01 18:00:00", "00000001", "00000009", "90");
    auto* sheet = open_sheet_now<win_meiyuejiezhang>();
    ASSERT_NE(sheet, nullptr);
    statistics_grid& grid = sheet->uo().tongji;
    datawindow& list = sheet->uo().jiezhang.jiezhangjilu;
    const auto pixels = [](datawindow& rows, const QString& object, const char* attribute) {
        return rows.describe(QString("%1.%2").arg(object, attribute)).toInt();
    };
    // The rightmost objects end, with their inset, where the rows end once the bar shows.
    const auto expect_beside_bar = [&pixels](datawindow& rows, const QString& object) {
        ASSERT_GT(rows.vertical_scroll_bar_width(), 0);
        // Usable width in pixels: the control's width less the border on both sides and less the
        // scroll bar.
        const int room =
            x_to_pixels(rows.width()) - 2 * border_width(rows.border()) - rows.vertical_scroll_bar_width();
        // The 2 is the inset to the right of the object. If the room is 500 pixels, the right edge
        // including it must fall between 495 and 500: further right it would slide under the bar,
        // further left it would leave a visible gap.
        const int right = pixels(rows, object, "X") + pixels(rows, object, "Width") + 2;
        EXPECT_LE(right, room) << object.toStdString();
        EXPECT_GE(right, room - 5) << object.toStdString();
    };
    const char* const columns[] = {"收费项目", "项目单位", "数量", "价格", "金额"};
    // The widths the columns have before any spare room is shared out, in the order of the names
    // above.
    const int preferred[] = {153, 103, 78, 79, 79};
    std::vector<int> widths_before;
    for (const int sheet_width : {2505, 4000}) {
        SCOPED_TRACE(sheet_width);
        sheet->set_size(sheet_width, 1384);
        expect_beside_bar(grid, "金额");
        expect_beside_bar(grid, "合计");
        expect_beside_bar(list, "结帐标志");
        expect_beside_bar(list, "结帐标志_t");
        std::vector<int> widths;
        for (int column = 0; column < 5; ++column) {
            widths.push_back(pixels(grid, columns[column], "Width"));
            EXPECT_EQ(pixels(grid, QString(columns[column]) + "_t", "Width"), widths.back());
            // Spare room goes to the columns in equal parts, not in proportion. If the first grows
            // from 153 to 173, the last must grow from 79 to about 99; the 1 allows for
            // whole-pixel rounding.
            EXPECT_NEAR(widths.back() - preferred[column], widths[0] - preferred[0], 1) << columns[column];
        }
        // Empty on the first pass, where there is nothing to compare with; on the second, the
        // wider sheet must have widened the columns.
        if (!widths_before.empty()) {
            EXPECT_GT(widths[4], widths_before[4]);
        }
        widths_before = widths;
    }
}

TEST_F(settlement_sheets, the_grid_shows_the_current_settlement_with_one_row_highlighted_after_each_retrieve)
{
    clock.set(at("2026-11-10 09:00:00"));
    charge({line("XCG", "1", "12.5")});
    clock.set(at("2026-12-10 09:00:00"));
    charge({line("GGN", "1", "35.3"), line("XDT", "1", "20")});
    // The stored months match the receipts charged above: 00000001 with XCG for 12.5 in November,
    // and 00000002 with GGN and XDT for 35.3 + 20 = 55.3 in December. The codes in the grid
    // therefore tell which month it shows.
    store_settlement("202611", "2026-11-01 08:00:00", "2026-11-30 18:00:00", "00000001", "00000001", "12.5",
                     "20261101", "20261130");
    store_settlement("202612", "2026-12-01 08:00:00", "2026-12-28 18:00:00", "00000002", "00000002", "55.3",
                     "20261201", "20261228");
    auto* sheet = open_sheet_now<win_meiyuejiezhang>();
    ASSERT_NE(sheet, nullptr);
    auto& list = sheet->uo().jiezhang.jiezhangjilu;
    statistics_grid& grid = sheet->uo().tongji;
    const auto codes = [&grid] {
        QStringList shown;
        for (int row = 1; row <= grid.row_count(); ++row)
            shown << grid.get_item(row, u"项目单位").text();
        return shown.join(' ');
    };
    // Lists every selected row, so a result of "1" also proves that no other row is still
    // highlighted.
    const auto highlighted = [](datawindow& rows) {
        QStringList marked;
        for (int row = 1; row <= rows.row_count(); ++row)
            if (rows.is_selected(row))
                marked << QString::number(row);
        return marked.join(' ');
    };

    // Each listing's first row is another settlement, in the same place of the list.
    const struct {
        const char* first;
        const char* last;
        const char* codes;
    } listings[] = {
        {"202612", "202612", "GGN XDT"}, {"202611", "202612", "XCG"}, {"202612", "202612", "GGN XDT"}};
    for (const auto& listing : listings) {
        SCOPED_TRACE(listing.first);
        // Sets the range directly, in place of the find window, for R to read.
        sheet->uo().sshijiand = {"Y", listing.first, listing.last, ""};
        refocus(list);
        test::press_access_key('R');
        // The current row is number 1 before and after the second and third listing while the
        // settlement behind it changes, so the grid cannot rely on the row number changing to know
        // that it must be refilled.
        EXPECT_EQ(list.get_row(), 1);
        EXPECT_EQ(highlighted(list), "1");
        EXPECT_EQ(codes(), listing.codes);
        EXPECT_EQ(highlighted(grid), "1");
    }

    refocus(grid);
    test::press(Qt::Key_Down);
    EXPECT_EQ(highlighted(grid), "2");
    // A click takes the row it falls on, and opens no editor: the figures are the books'.
    auto* view = test::find<QAbstractScrollArea>("tongji");
    ASSERT_NE(view, nullptr);
    // Five pixels into the 数量 column and five below the header lands in the first row, so the
    // highlight has to move back from row 2.
    QTest::mouseClick(
        view->viewport(), Qt::LeftButton, {},
        {grid.describe(u"数量.X").toInt() + 5, grid.describe(u"DataWindow.Header.Height").toInt() + 5});
    EXPECT_EQ(highlighted(grid), "1");
    for (const QLineEdit* editor : view->findChildren<QLineEdit*>())
        EXPECT_FALSE(editor->isVisible());
}

TEST_F(settlement_sheets, answer_only_their_own_codes_as_written_and_nothing_on_an_empty_list)
{
    store_settlement("20261201", "2026-12-01 08:00:00", "2026-12-01 18:00:00", "00000001", "00000009", "90");
    auto* sheet = open_sheet_now<win_meiyuejiezhang>();
    ASSERT_NE(sheet, nullptr);
    settlement_run_panel& panel = sheet->uo();
    // Any box these raised would fail the test.
    for (const char* code : {"j", "t", "JT", ""})
        panel.conditions_command(code);
    // The lower-case and foreign codes must be ignored as written. S, B and ROWCHANGED are real
    // codes, but nothing has been listed yet, so they have no row to work on and must stay silent;
    // the stored settlement is still there afterwards.
    for (const char* code : {"c", "s", "b", "r", "d", "TIQU", "rowchanged", "S", "B", "ROWCHANGED"})
        panel.records_command(code);
    EXPECT_TRUE(find_window("win_meiyuejiezhang"));
    EXPECT_EQ(rows("结帐记录"), 1);
    EXPECT_EQ(panel.tongji.row_count(), 0);

    test::expect_box("提示", "当前没有可打印的结帐记录,您不能打印结帐报表!");
    panel.records_command("D");
    EXPECT_EQ(printouts(), 0);
}

TEST_F(settlement_sheets, never_stay_open_beside_the_charging_window)
{
    const QString close_charging = "您在结账的时候不能进行收费，是否关闭收费窗口?";
    ASSERT_NE(open_sheet("win_menzhenshoufei", *main), nullptr);
    // Answer 2 keeps the charging window, so the settlement sheet gives way and open_sheet returns
    // nullptr. Answer 1 below closes the charging window and lets the sheet open.
    test::expect_box("提示", close_charging, 2);
    EXPECT_EQ(open_sheet<win_meinianjiezhang>(*main), nullptr);
    EXPECT_TRUE(find_window("win_menzhenshoufei"));

    test::expect_box("提示", close_charging, 1);
    EXPECT_NE(open_sheet<win_meinianjiezhang>(*main), nullptr);
    EXPECT_FALSE(find_window("win_menzhenshoufei"));
    // Settlement sheets do not exclude one another: the month opens beside the year.
    EXPECT_NE(open_sheet<win_meiyuejiezhang>(*main), nullptr);

    // The other way round there is no choice: with a settlement open, the charging window only
    // gives its notice and does not open.
    test::expect_box("提示", "您现在处在结账状态下，请先关闭结账窗口再收费!");
    EXPECT_EQ(open_sheet("win_menzhenshoufei", *main), nullptr);
}

} // namespace
} // namespace desk
