/*
 * Drives the recall window, which lists the receipts between two times and answers the number of
 * the one picked. The fixture stores receipts at offsets from the clock, and recall() hands each
 * test the open window's list, then reads the answer from the shared message once the window has
 * closed. The tests move through the window by keys, clicks and direct events, so focus order
 * matters. A test that picks no receipt leaves with the access key T, and its answer is empty.
 */
#include "app/common/desk.h"
#include "runtime/ui/datawindow.h"
#include "runtime/ui/window_registry.h"
#include "tests/app/support/charging_desk.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTest>

namespace desk {
namespace {

using namespace std::chrono_literals;

// Three receipts: one of yesterday, and two of this morning, the second of them voided.
class win_tidan_test : public charging_books {
protected:
    win_tidan_test()
    {
        // The clock stands at 2026-12-29 09:00:00, so the offsets give 09:00 the day before, 07:00
        // and 08:00. The tests type periods around these times, so another offset changes their
        // row counts.
        const struct {
            const char* number;
            std::chrono::seconds before;
            const char* voided;
        } stored[] = {{"00000001", 24h, "0"}, {"00000002", 2h, "0"}, {"00000003", 1h, "1"}};
        for (const auto& s : stored)
            exec("insert into 发票记录 (发票编号, 发生时间, 姓名, 作废, 科室) values (?1, ?2, '张三', ?3, "
                 "'01')",
                 {s.number, now() - s.before, s.voided});
    }

    /// Opens the recall window, lets `act` work in it, and answers what it answered.
    QString recall(std::function<void(datawindow& list)> act)
    {
        // Registered before the window opens, because the callback runs while open_window is at
        // work and the answer is read straight after it.
        test::expect_window("win_tidan", [&](window& shown) {
            // The list has to be the window's first control. The assertion leaves just this
            // lambda, so on a mismatch act does not run.
            auto* list = dynamic_cast<datawindow*>(shown.controls().front());
            ASSERT_NE(list, nullptr);
            act(*list);
        });
        open_window("win_tidan");
        return the_message().text;
    }
};

TEST_F(win_tidan_test, lists_today_up_to_now_and_answers_the_row_picked_by_enter_or_double_click)
{
    EXPECT_EQ(recall([](datawindow& list) {
                  // The period starts at midnight and ends now, which leaves out the receipt of
                  // the day before and gives two rows.
                  EXPECT_EQ(test::find<QLineEdit>("em_1")->text(), "2026-12-29 00:00:00");
                  EXPECT_EQ(test::find<QLineEdit>("em_2")->text(), "2026-12-29 09:00:00");
                  const QWidget* label = test::find("st_1");
                  const QFontMetricsF metrics(label->font());
                  EXPECT_EQ(label->font().pixelSize(), 16) << "12 points";
                  EXPECT_GE(label->x(), 0);
                  // The full-width colon has blank space after its ink. Taking off its advance and
                  // adding the right edge of its bounds gives where the ink ends, which may not
                  // pass the field's left edge.
                  EXPECT_LE(label->x() + metrics.horizontalAdvance("时间：") -
                                metrics.horizontalAdvance("：") + metrics.boundingRect("：").right() + 2,
                            test::find("em_1")->x())
                      << "the label shows whole beside the first time, its colon clear of the field";
                  ASSERT_EQ(list.row_count(), 2);
                  EXPECT_EQ(list.get_item(1, u"发票编号"), value("00000002"));
                  // The stored value is "1"; the display text is what the cashier reads.
                  EXPECT_EQ(list.store().display_text(2, *list.store().definition().find_object(u"作废")),
                            "是");
                  list.set_focus();
                  // Down goes from row 1 to row 2, the voided receipt 00000003, so a voided
                  // receipt can be answered too.
                  test::press(Qt::Key_Down);
                  EXPECT_TRUE(list.is_selected(2));
                  test::press(Qt::Key_Return);
              }),
              "00000003");
    EXPECT_EQ(recall([](datawindow& list) {
                  list.set_row(1);
                  // The third argument is the row: 1 here, and 0 for the titles in the next test.
                  list.doubleclicked(10, 10, 1, {});
              }),
              "00000002");
}

TEST_F(win_tidan_test, finds_another_period_and_leaves_without_an_answer)
{
    EXPECT_EQ(recall([](datawindow& list) {
                  test::find("em_1")->setFocus();
                  test::press(Qt::Key_Return);
                  EXPECT_EQ(test::focused_control(), "pb_1") << "Enter moves on as Tab does";
                  test::find("em_1")->setFocus();
                  test::press(Qt::Key_Home);
                  // Home puts the cursor at the start, and the fourteen digits fill the mask
                  // without its separators being typed.
                  test::type("20261228000000");
                  EXPECT_EQ(test::focused_control(), "pb_1") << "a filled mask moves on";
                  test::press_access_key('C');
                  EXPECT_EQ(test::focused_control(), "dw_1");
                  // From midnight of the 28th to 09:00 on the 29th takes in the receipt of the day
                  // before as well, hence three rows.
                  EXPECT_EQ(list.row_count(), 3);
                  test::press_access_key('T');
              }),
              "");
    EXPECT_EQ(recall([](datawindow& list) {
                  // The bounds are the exact times of receipts 00000002 and 00000003, so leaving
                  // out either end would lose a row.
                  for (const auto& [edit, bound] :
                       {std::pair{"em_1", "20261229070000"}, std::pair{"em_2", "20261229080000"}}) {
                      test::find(edit)->setFocus();
                      test::press(Qt::Key_Home);
                      test::type(bound);
                  }
                  test::press_access_key('C');
                  EXPECT_EQ(list.row_count(), 2) << "a receipt at either bound is listed";
                  list.doubleclicked(10, 10, 0, {});
                  EXPECT_NE(find_window("win_tidan"), nullptr)
                      << "a double-click on the titles answers nothing";
                  test::press_access_key('T');
              }),
              "");
    EXPECT_EQ(recall([](datawindow& list) {
                  test::find("em_1")->setFocus();
                  test::press(Qt::Key_Home);
                  // One second past the end time, 09:00:00, so the period is reversed and holds no
                  // receipt.
                  test::type("20261229090001");
                  test::press_access_key('C');
                  EXPECT_EQ(list.row_count(), 0);
                  test::press_access_key('Q');
                  EXPECT_EQ(list.row_count(), 0) << "confirm without a row does nothing";
                  test::press_access_key('T');
              }),
              "");
}

// Every title sorts its own column, ascending first and then descending.
TEST_F(win_tidan_test, sorts_the_list_by_each_title)
{
    recall([](datawindow& list) {
        const auto click = [&list](const QString& title) {
            // The title's place comes as text in the window's own units. Left edge plus half the
            // width gives its middle, which is turned into pixels for the mouse event.
            const int x = list.describe(title + ".x").toInt() + list.describe(title + ".width").toInt() / 2;
            const int y = list.describe(title + ".y").toInt() + list.describe(title + ".height").toInt() / 2;
            QTest::mouseClick(test::find<QAbstractScrollArea>("dw_1")->viewport(), Qt::LeftButton, {},
                              QPoint(x_to_pixels(x), y_to_pixels(y)));
        };
        for (const char* column : {"流水编号", "发票编号", "发生时间", "姓名", "科室", "收费人员", "作废"}) {
            const QString title = QString(column) + "_t";
            click(title);
            EXPECT_EQ(list.describe(title + ".text"), QString(column) + "↑");
        }
        // The loop ended on 作废, so the first click sorts this column ascending afresh and the
        // second turns it round.
        click("发票编号_t");
        click("发票编号_t");
        EXPECT_EQ(list.describe(u"发票编号_t.text"), "发票编号↓");
        // Of today's two receipts the higher number now comes first.
        EXPECT_EQ(list.get_item(1, u"发票编号"), value("00000003"));
        // The arrow moves with the sort: 作废 had it at the end of the loop and is back to its plain
        // title.
        EXPECT_EQ(list.describe(u"作废_t.text"), "作废");
        test::press_access_key('T');
    });
}

} // namespace
} // namespace desk
