/*
 * Moves the keyboard between windows for tests that run without a window manager, and builds on
 * that to answer message boxes and refused sign-ins. Each helper works on the window passed to it.
 */
#include "shell_keyboard.h"

#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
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
    // The box is expected before the key is pressed, because the key is what opens it.
    vx::test::expect_box(title, text, button);
    vx::test::press_access_key(letter);
    take_keyboard(shown);
}

void refused_password(vx::window& shown, const QString& typed)
{
    vx::test::type(typed);
    answer_box_of(shown, 'Q', "提示", "您输入的职员口令错误,请重新输入!");
    EXPECT_EQ(vx::test::focused_control(), "denglu");
    const auto* password = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(password, nullptr);
    // With the whole refused text selected, the next typing replaces it.
    EXPECT_EQ(password->selectedText(), typed);
}
