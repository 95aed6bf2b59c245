#include "app/charging/win_shoufei.h"
#include "app/common/desk.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace desk {
namespace {

/// Opens the payment dialog for `due`, lets `act` work in it and answers what it answered: "1", "0",
/// or nothing.
QString pay(const QString& due, std::function<void()> act)
{
    test::expect_window("win_shoufei", [&](window&) {
        EXPECT_EQ(test::find<QLineEdit>("em_3")->text(), due);
        EXPECT_EQ(test::focused_control(), "em_1");
        act();
    });
    open_with_parm("win_shoufei", due);
    return the_message().text;
}

QString change_shown()
{
    return test::find<QLineEdit>("em_2")->text();
}

TEST(win_shoufei, shows_the_exact_change_and_goes_on_to_confirm)
{
    const struct {
        const char* due;
        const char* received;
        const char* change;
    } cases[] = {
        {"35.5", "100", "64.5"},
        {"35.5", "20", "-15.5"},
        {"35.3", "50", "14.7"},
        {"35.5", "abc", "-35.5"},
        {"35.5", "92233720368547758", "92233720368547722.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pay(c.due,
                      [&] {
                          test::type(c.received);
                          test::press(Qt::Key_Return);
                          EXPECT_EQ(change_shown(), c.change) << c.received;
                          EXPECT_EQ(test::focused_control(), "cb_1");
                          test::press_access_key('Q');
                      }),
                  "1");
    }
}

// The smallest 64-bit number reads back exactly, but taking the amount due from it overflowed and the
// desk closed with its fault box, losing the form; eighteen digits less 35.5 lost the half to fit and
// showed a change 0.5 off. An amount too long to reckon with exactly is no number.
TEST(win_shoufei, an_amount_too_long_to_reckon_with_counts_as_no_number)
{
    for (const char* received : {"-9223372036854775808", "9223372036854775807", "1000000000000000000",
                                 "-99999999999999999999.99", "-922337203685477580"}) {
        EXPECT_EQ(pay("35.5",
                      [&] {
                          test::type(received);
                          test::press(Qt::Key_Return);
                          EXPECT_EQ(change_shown(), "-35.5") << received;
                          EXPECT_EQ(test::focused_control(), "cb_1");
                          test::press_access_key('Q');
                      }),
                  "1");
    }
}

TEST(win_shoufei, answers_cancel_with_0_and_esc_with_nothing_wherever_the_cursor_is)
{
    EXPECT_EQ(pay("12.5", [] { test::press_access_key('X'); }), "0");
    EXPECT_EQ(pay("12.5",
                  [] {
                      test::type("20");
                      test::press(Qt::Key_Escape);
                  }),
              "");
    EXPECT_EQ(pay("12.5",
                  [] {
                      test::type("20");
                      test::press(Qt::Key_Tab);
                      EXPECT_EQ(change_shown(), "7.5");
                      test::press(Qt::Key_Tab);
                      EXPECT_EQ(test::focused_control(), "cb_2");
                      test::press(Qt::Key_Escape);
                  }),
              "");
    EXPECT_EQ(pay("12.5", [] { test::press_access_key('Q'); }), "1") << "confirmed without a change";
}

// Without a title bar the dialog still shows where it ends, over whatever list lies behind it.
TEST(win_shoufei, shows_its_edge_all_round)
{
    test::expect_window("win_shoufei", [](window& dialog) {
        const QImage seen = test::find_widget("win_shoufei")->grab().toImage();
        const int right = seen.width() - 1;
        const int bottom = seen.height() - 1;
        for (const QPoint at : {QPoint(0, bottom / 2), QPoint(right, bottom / 2), QPoint(right / 2, 0),
                                QPoint(right / 2, bottom)}) {
            EXPECT_EQ(seen.pixelColor(at), QColor(105, 105, 105)) << at.x() << "," << at.y();
        }
        EXPECT_EQ(seen.pixelColor(1, bottom / 2), QColor(Qt::white)) << "a raised bevel inside";
        EXPECT_EQ(seen.pixelColor(4, bottom / 2), QColor(240, 240, 240)) << "the button face within";
        close_window(dialog);
    });
    open_with_parm("win_shoufei", "12.5");
}

} // namespace
} // namespace desk
