// The text display window shows the text it is given, exactly, and hands nothing back.

#include "dialogs/win_xianshipass.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QLineEdit>

namespace {

TEST(win_xianshipass, shows_the_text_exactly_and_answers_nothing_even_when_edited)
{
    // The blanks at both ends would reveal any trimming, and the empty text must open the window
    // just the same.
    for (const QString shown : {" 口令：Ab12 ", ""}) {
        vx::test::expect_window("win_xianshipass", [&](vx::window& window) {
            EXPECT_EQ(window.title(), "");
            EXPECT_FALSE(vx::test::find("win_xianshipass")->windowIcon().isNull()) << "the program's icon";
            EXPECT_EQ(vx::test::focused_control(), "sle_1");
            auto* line = vx::test::find<QLineEdit>("sle_1");
            EXPECT_EQ(line->text(), shown);
            EXPECT_FALSE(line->isReadOnly());
            // The field takes typing, so the text is changed before the window closes; the empty
            // message checked below then shows that neither the edit nor the text passed in comes
            // back.
            vx::test::type("改");
            vx::test::find("win_xianshipass")->close();
        });
        vx::open_with_parm("win_xianshipass", shown);
        EXPECT_EQ(vx::the_message().text, "");
        EXPECT_FALSE(vx::the_message().valid());
    }
}

} // namespace
