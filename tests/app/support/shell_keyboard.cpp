#include "shell_keyboard.h"

#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

void take_keyboard(vx::window& shown)
{
    QWidget* top = vx::test::find(shown.class_name());
    ASSERT_NE(top, nullptr);
    top = top->window();
    top->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == top->windowHandle(); }))
        << shown.class_name().toStdString() << " did not get the keyboard";
}

void answer_box_of(vx::window& shown, char letter, const QString& title, const QString& text, int button)
{
    vx::test::expect_box(title, text, button);
    vx::test::press_access_key(letter);
    take_keyboard(shown);
}
