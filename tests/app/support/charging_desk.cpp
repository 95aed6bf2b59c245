/*
 * Plays a cashier at the keyboard of the charging window and reads back what its header and lines
 * hold. Everything works on the window that open_charging stores, so a test calls that first;
 * until then the pointer is null. The key helpers and focus go through in_front, because a key
 * goes to whatever has the focus at that moment. The payment dialog is answered by a handler set
 * up before the key that opens it.
 */
#include "charging_desk.h"

#include "app/common/globals.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

charging_desk::charging_desk()
{
    shoufeirenyuan = "管理员";
    renyuanbianhao = "01";
    quanxian = right::administrator;
    receive_book("00000001", "00000100");
}

charging_desk::~charging_desk()
{
    vx::test::close_all_windows();
}

desk::win_menzhenshoufei& charging_desk::open_charging()
{
    charging_ = vx::open_window<desk::win_menzhenshoufei>();
    EXPECT_NE(charging_, nullptr);
    vx::test::wait_until_active(*charging_);
    return *charging_;
}

QString charging_desk::header(const char* column)
{
    return panel().fp.get_item(1, QString::fromUtf8(column)).text();
}

QString charging_desk::line_item(int row, const char* column)
{
    return panel().sf.get_item(row, QString::fromUtf8(column)).text();
}

QString charging_desk::focus()
{
    // Focus is asked for only once the window is back in front, since a dialog that is still
    // closing would otherwise give its own control or none.
    in_front(*charging_);
    const QString control = vx::test::focused_control();
    if (control == "fp")
        return "fp " + panel().fp.get_column_name();
    if (control == "sf")
        return QString("sf %1 %2").arg(panel().sf.get_row()).arg(panel().sf.get_column_name());
    return control;
}

void charging_desk::expect_payment(const QString& due, const QString& received)
{
    // The handler runs later, when Alt+S opens the dialog and expect_payment has long returned, so
    // it holds copies of both amounts.
    vx::test::expect_window("win_shoufei", [=](vx::window& dialog) {
        in_front(dialog);
        EXPECT_EQ(vx::test::find<QLineEdit>("em_3")->text(), due);
        // The amount is typed blind into the focused control, so the focus is checked first.
        EXPECT_EQ(vx::test::focused_control(), "em_1");
        vx::test::type(received);
        vx::test::press(Qt::Key_Return);
        vx::test::press_access_key('Q');
    });
}

void charging_desk::fill_form(const QString& payer,
                              std::initializer_list<std::pair<const char*, const char*>> lines)
{
    type(payer);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    // Nothing here picks a cell: each code lands right only if the Enter before it moved the focus
    // there. For one line {"XCG", "2"} the keys are payer, Enter, Enter, XCG, Enter, 2, Enter.
    for (const auto& [code, quantity] : lines) {
        type(code);
        press(Qt::Key_Return);
        type(quantity);
        press(Qt::Key_Return);
    }
}

void charging_desk::charge(const QString& due, const QString& received)
{
    expect_payment(due, received);
    alt('S');
    vx::test::expect_no_more_boxes();
}

QStringList charging_desk::codes()
{
    QStringList found;
    // Rows count from 1, so the last one is row_count() itself; without lines the list stays
    // empty.
    for (int row = 1; row <= panel().sf.row_count(); ++row)
        found << line_item(row, "收费代码");
    return found;
}

void charging_desk::in_front(vx::window& shown)
{
    // What the desk left for the end of the last event runs first, as the event loop would run it.
    vx::test::settle();
    vx::test::settle();
    QWidget* client = vx::test::find_widget(shown.class_name());
    QWidget* top = client ? client->window() : nullptr;
    // A failed assertion leaves in_front only; the caller goes on and still sends its key.
    ASSERT_NE(top, nullptr) << shown.class_name().toStdString() << " is not shown";
    // A dialog counts as active as soon as its owner is, and without a window manager nothing brings
    // the owner back once a dialog has closed; keys reach a window only once it is really in front.
    if (QApplication::activeWindow() != top && !QApplication::activeModalWidget())
        top->activateWindow();
    // The wait runs the event loop. While a modal widget is up the activation above is skipped, so
    // a modal dialog has to become active by itself within the wait.
    EXPECT_TRUE(QTest::qWaitFor([top] { return QApplication::activeWindow() == top; }))
        << shown.class_name().toStdString() << " did not come to the front";
}

void charging_desk::type(const QString& text)
{
    in_front(*charging_);
    vx::test::type(text);
}

void charging_desk::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    in_front(*charging_);
    vx::test::press(key, modifiers);
}

void charging_desk::alt(char letter)
{
    in_front(*charging_);
    vx::test::press_access_key(letter);
}
