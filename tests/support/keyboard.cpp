#include "tests/support/keyboard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace vx::test {

namespace {

QWidget* focused()
{
    QWidget* target = QApplication::focusWidget();
    EXPECT_NE(target, nullptr) << "nothing has the focus";
    return target;
}

/// What an input method does with Chinese: QTest::keyClicks cannot type it.
void commit(QWidget* target, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(target, &event);
}

} // namespace

void type(const QString& text)
{
    QString ascii;
    QString other;
    const auto flush = [&] {
        // The keys may move the focus, or take it away for a moment with a box they open and close.
        if (QWidget* target = ascii.isEmpty() ? nullptr : focused())
            QTest::keyClicks(target, ascii);
        if (QWidget* target = other.isEmpty() ? nullptr : focused())
            commit(target, other);
        ascii.clear();
        other.clear();
    };
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            if (!other.isEmpty())
                flush();
            ascii += c;
        } else {
            if (!ascii.isEmpty())
                flush();
            other += c;
        }
    }
    flush();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (QWidget* target = focused())
        QTest::keyClick(target, key, modifiers);
}

void press_access_key(char letter)
{
    press(static_cast<Qt::Key>(Qt::Key_A + (QChar(letter).toUpper().unicode() - 'A')), Qt::AltModifier);
}

void click(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace vx::test
