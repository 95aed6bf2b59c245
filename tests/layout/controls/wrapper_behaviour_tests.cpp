// The wrappers that do something of their own: a drop-down list that drops far while it has the
// focus, an edit mask on which Enter moves on as Tab does, and the events that a static text and a
// single-line edit offer their holders.

#include "layout/controls/qor_dropdownlistbox.h"
#include "layout/controls/qor_editmask.h"
#include "layout/controls/qor_wrappers.h"
#include "runtime/ui/user_object.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include "../panel/host_window.h"

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// Four controls in a known tab order, so that a test can tell from the focused name which way the
// focus moved.
class entry_window : public host_window {
public:
    entry_window()
    {
        // Tab orders 10, 20, 30 and 40 go to the list, the mask and the two edits, at heights 120,
        // 240, 360 and 480, so none shares a position.
        int order = 10;
        for (vx::control* c : std::initializer_list<vx::control*>{&list, &mask, &line, &last}) {
            c->set_position(50, order * 12);
            c->set_tab_order(order);
            order += 10;
        }
        list.add_item("现金");
        list.add_item("支票");
        // Neither of the heights that the wrapper sets itself, 455 with the focus and 80 without,
        // so the test can see that this one does not come back.
        list.set_height(200);
    }

    // The controls take the window as their host while it is still being built. That works because
    // the base class is complete before the members are made, and the members before the
    // constructor's body uses them.
    qor_dropdownlistbox list{*this, "ddlb_1"};
    qor_editmask mask{*this, "em_1"};
    qor_singlelineedit line{*this, "sle_1"};
    qor_singlelineedit last{*this, "sle_2"};
};

/// A static text that notes what its holder would script.
class noting_text : public qor_statictext {
public:
    using qor_statictext::qor_statictext;

    long lbuttondown(unsigned flags, int xpos, int ypos) override
    {
        // The wrapper's own handling runs first and the note follows, as in the other two
        // overrides.
        qor_statictext::lbuttondown(flags, xpos, ypos);
        notes.push_back(QString("down %1,%2").arg(xpos).arg(ypos));
        return 0;
    }
    long lbuttonup(unsigned flags, int xpos, int ypos) override
    {
        qor_statictext::lbuttonup(flags, xpos, ypos);
        notes.push_back(QString("up %1,%2").arg(xpos).arg(ypos));
        return 0;
    }
    void resize(int sizetype, int newwidth, int newheight) override
    {
        qor_statictext::resize(sizetype, newwidth, newheight);
        notes.push_back(QString("resize %1x%2").arg(newwidth).arg(newheight));
    }

    // One list for all three events, so their order can be checked too.
    QStringList notes;
};

/// Pages under the framework's tab and under the runtime's own, beside an edit.
class tabs_window : public host_window {
public:
    tabs_window()
    {
        line.set_tab_order(10);
        // Only the position is set, because the framework tab brings its own size of 1152 by 864.
        // The plain tab is given the same size and starts at 1400, clear of it.
        framework.set_position(0, 200);
        plain.set_position(1400, 200);
        plain.set_size(1152, 864);
        // The name becomes the text on the page's tab.
        for (vx::user_object* page : {&first, &second, &plain_first, &plain_second})
            page->set_text(page->name());
    }
    qor_singlelineedit line{*this, "sle_1"};
    qor_tab framework{*this, "tab_1"};
    // Pages are made on their tab, so each tab has to be declared before its pages.
    vx::user_object first{framework, "一"};
    vx::user_object second{framework, "二"};
    vx::tab plain{*this, "tab_2"};
    vx::user_object plain_first{plain, "甲"};
    vx::user_object plain_second{plain, "乙"};
};

// Holds a single noting text, so the notes can come from nothing else.
class band_bar_window : public host_window {
public:
    noting_text bar{*this, "st_band"};
};

} // namespace

TEST(wrappers, a_drop_down_list_drops_far_only_while_it_has_the_focus)
{
    entry_window* window = vx::open_window<entry_window>();
    ASSERT_NE(window, nullptr);
    // After a change of focus from code the tests settle before they read the result.
    window->list.set_focus();
    vx::test::settle();
    ASSERT_EQ(vx::test::focused_control(), "ddlb_1");
    EXPECT_EQ(window->list.height(), 455);

    vx::test::press(Qt::Key_Tab);
    EXPECT_EQ(vx::test::focused_control(), "em_1");
    // Losing the focus sets the wrapper's starting height of 80 again.
    EXPECT_EQ(window->list.height(), 80) << "not the 200 its holder gave it";

    // Going back has to make the list tall again, not just the first time it gets the focus.
    vx::test::press(Qt::Key_Backtab);
    EXPECT_EQ(vx::test::focused_control(), "ddlb_1");
    EXPECT_EQ(window->list.height(), 455);
}

TEST(wrappers, enter_on_an_edit_mask_moves_on_as_tab_does)
{
    entry_window* window = vx::open_window<entry_window>();
    ASSERT_NE(window, nullptr);
    window->mask.set_focus();
    vx::test::settle();
    ASSERT_EQ(vx::test::focused_control(), "em_1");
    // From tab order 20 the focus goes to 30, as Tab would take it.
    vx::test::press(Qt::Key_Return);
    EXPECT_EQ(vx::test::focused_control(), "sle_1");

    // A single-line edit whose holder scripts no keydown keeps the focus.
    vx::test::press(Qt::Key_Return);
    EXPECT_EQ(vx::test::focused_control(), "sle_1");

    window->mask.set_focus();
    vx::test::settle();
    // Key_Enter is the keypad's key, where Key_Return above is the main one. If Shift carried over
    // to the Tab, the focus would go back to ddlb_1.
    vx::test::press(Qt::Key_Enter, Qt::ShiftModifier);
    EXPECT_EQ(vx::test::focused_control(), "sle_1") << "Shift+Enter sends the same plain Tab";
}

TEST(wrappers, the_edit_mask_answers_whether_it_took_the_key)
{
    entry_window* window = vx::open_window<entry_window>();
    ASSERT_NE(window, nullptr);
    window->mask.set_focus();
    vx::test::settle();
    // Called directly, to read the answer: 1 says that the mask used the key itself, here with
    // Control held, and the focus has moved on.
    EXPECT_EQ(window->mask.keydown(vx::key::enter, vx::key_flags::control), 1);
    EXPECT_EQ(vx::test::focused_control(), "sle_1");
    EXPECT_EQ(window->mask.keydown(vx::key('A'), 0), 0);
    // Tab answers 0 like a letter: of these keys the mask takes Enter alone.
    EXPECT_EQ(window->mask.keydown(vx::key::tab, 0), 0);
}

TEST(wrappers, a_static_text_tells_its_holder_of_the_mouse_and_its_size)
{
    band_bar_window* window = vx::open_window<band_bar_window>();
    ASSERT_NE(window, nullptr);
    noting_text& bar = window->bar;
    // Drops whatever was noted while the window opened, so the list below holds this test's events
    // only.
    bar.notes.clear();
    QWidget* widget = vx::test::find<QWidget>("st_band");
    ASSERT_NE(widget, nullptr);
    // Qt takes the position in pixels, while the events report the runtime's units, so the
    // expected values are converted, x and y each by its own function. Press and release differ in
    // x, so neither can pass for the other.
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(14, 8));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(28, 8));
    // Set in units already, so the size is noted without conversion.
    bar.set_size(900, 40);
    EXPECT_EQ(bar.notes, (QStringList{QString("down %1,%2").arg(vx::x_to_units(14)).arg(vx::y_to_units(8)),
                                      QString("up %1,%2").arg(vx::x_to_units(28)).arg(vx::y_to_units(8)),
                                      "resize 900x40"}));
}

TEST(wrappers, pressing_a_tab_takes_the_focus_on_the_framework_tab_alone)
{
    tabs_window* window = vx::open_window<tabs_window>();
    ASSERT_NE(window, nullptr);
    // A window that is not active would not get the keyboard focus, and the checks below rest on
    // it.
    vx::test::wait_until_active(*window);
    for (const char* name : {"tab_2", "tab_1"}) {
        SCOPED_TRACE(name);
        // Each round starts with the focus on the edit, or the second would begin where the first
        // ended.
        window->line.set_focus();
        vx::test::settle();
        ASSERT_EQ(vx::test::focused_control(), "sle_1");
        QTabBar* bar = vx::test::find<QTabWidget>(name)->tabBar();
        // Index 1 is the second tab; the click has to change the page as well as settle the focus.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        vx::test::settle();
        EXPECT_EQ(vx::test::find<QTabWidget>(name)->currentIndex(), 1);
        // Both tabs turn the page, but on the plain one the focus stays in the edit. One side is a
        // QString so that the texts are compared and not the pointers.
        EXPECT_EQ(vx::test::focused_control(), name == QString("tab_1") ? "tab_1" : "sle_1");
    }
}
