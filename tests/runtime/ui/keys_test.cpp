// The keyboard as the desk needs it: access keys that click at once and only in the active window,
// Enter on the default button alone, Tab by the tab-order numbers, and an edit's Enter turned into Tab.

#include "runtime/ui/command_button.h"
#include "runtime/ui/mdi_client.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

namespace {

// One log for the buttons and the edits of every window, so that a test can check the order of
// events between them. It outlives a test, so SetUp empties it.
std::vector<std::string> pressed;

struct noting_button : vx::command_button {
    using command_button::command_button;
    // Notes the window's class with the button's name, as in "one.save", which tells apart two
    // sheets with the same buttons.
    void clicked() override
    {
        pressed.push_back(parent_window().class_name().toStdString() + "." + name().toStdString());
    }
};

/// Enter moves on as Tab does, as the desk's entry fields do.
struct entry_edit : vx::single_line_edit {
    using single_line_edit::single_line_edit;
    // Returning 1 keeps Enter from the default button; returning 0 lets it through.
    long keydown(vx::key key, unsigned flags) override
    {
        single_line_edit::keydown(key, flags);
        if (key != vx::key::enter || !enter_as_tab)
            return 0;
        // Moves the focus as a real Tab would, so a changed edit tells its change on the way.
        send_key(vx::key::tab);
        return 1;
    }
    void modified() override { pressed.push_back("modified " + name().toStdString()); }
    // Off at first, so Enter in an edit reaches the default button until a test turns this on.
    bool enter_as_tab = false;
};

class form : public vx::window {
public:
    // The type is a parameter so that the sheets below can share this layout.
    explicit form(vx::window_type type = vx::window_type::main)
        : window({.type = type, .place = {0, 0, 2400, 1200}})
    {
        // Made in one order, reached by Tab in another.
        place(save, 1000, 30, "保存[&S]");
        place(code, 100, 10, {});
        place(name, 100, 20, {});
        place(quit, 1400, 40, "&Q退出");
        save.set_default(true);
    }
    // An empty text is not set at all, which leaves the edits as they were made.
    void place(vx::control& c, int y, int order, const QString& text)
    {
        c.set_position(50, y);
        c.set_size(600, 100);
        c.set_tab_order(order);
        if (!text.isEmpty())
            c.set_text(text);
    }

    noting_button save{*this, "save"};
    entry_edit name{*this, "name"};
    entry_edit code{*this, "code"};
    noting_button quit{*this, "quit"};
};

// The two sheets differ only in class, and so in the name that `noting_button` logs; their letters
// clash on purpose.
class sheet_one : public form {
public:
    sheet_one() : form(vx::window_type::sheet) {}
};
class sheet_two : public form {
public:
    sheet_two() : form(vx::window_type::sheet) {}
};

class frame : public vx::window {
public:
    frame() : window({.type = vx::window_type::mdi_frame, .place = {0, 0, 4000, 3000}}) {}
    // Keeps the area that holds the sheets as large as the frame's client area.
    void resize(int, int newwidth, int newheight) override { client.set_size(newwidth, newheight); }
    vx::mdi_client client{*this, "mdi"};
};

// Each name here is also the class name that appears in the log. One failed registration makes the
// whole value false, and SetUp then stops every test.
const bool registered = vx::register_window<form>("form") && vx::register_window<sheet_one>("one") &&
                        vx::register_window<sheet_two>("two") && vx::register_window<frame>("frame");

struct keys : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(registered);
        pressed.clear();
    }
    // Waits for the window to become active, since keys pressed earlier might not reach it.
    form& open_form()
    {
        form* opened = vx::open_window<form>();
        vx::test::wait_until_active(*opened);
        return *opened;
    }
};

TEST_F(keys, tab_goes_by_the_numbers_and_focus_starts_at_the_first)
{
    open_form();
    std::vector<QString> order{vx::test::focused_control()};
    for (int i = 0; i < 4; ++i) {
        vx::test::press(Qt::Key_Tab);
        order.push_back(vx::test::focused_control());
    }
    // The fourth Tab wraps from the last control to the first, and Shift+Tab from there wraps
    // back.
    EXPECT_EQ(order, (std::vector<QString>{"code", "name", "save", "quit", "code"}));
    vx::test::press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(vx::test::focused_control(), "quit");
}

TEST_F(keys, an_access_key_clicks_at_once_after_the_edit_is_left)
{
    open_form();
    vx::test::type("张三");
    // The small letter finds the button marked &S. The focus moves to the button before the click,
    // so the edit tells its change first and the button's handler can count on it.
    vx::test::press_access_key('s');
    // No waiting: the click has happened when the key returns.
    EXPECT_EQ(pressed, (std::vector<std::string>{"modified code", "form.save"}));
    EXPECT_EQ(vx::test::focused_control(), "save");
    vx::test::press_access_key('Q');
    EXPECT_EQ(pressed.back(), "form.quit");
    vx::test::press_access_key('X'); // nobody's
    // The three entries are the edit's change, save and quit: a letter that no control claims adds
    // nothing.
    EXPECT_EQ(pressed.size(), 3U);
}

TEST_F(keys, enter_presses_the_default_button_unless_the_edit_takes_it)
{
    form& f = open_form();
    vx::test::press(Qt::Key_Return);
    EXPECT_EQ(pressed, (std::vector<std::string>{"form.save"}));
    // Enter pressed the button without moving the focus to it.
    EXPECT_EQ(vx::test::focused_control(), "code");

    f.code.enter_as_tab = true;
    vx::test::type("A01");
    vx::test::press(Qt::Key_Return);
    EXPECT_EQ(vx::test::focused_control(), "name");
    // This Enter added the edit's change but no second "form.save": the edit took the key.
    EXPECT_EQ(pressed, (std::vector<std::string>{"form.save", "modified code"}));

    // On another button, Enter still presses the default, never the button that has the focus;
    // Space presses that one.
    vx::test::press(Qt::Key_Tab);
    // Two Tabs lead from `name` over `save` to `quit`, a button that is not the default.
    vx::test::press(Qt::Key_Tab);
    ASSERT_EQ(vx::test::focused_control(), "quit");
    vx::test::press(Qt::Key_Return);
    EXPECT_EQ(pressed.back(), "form.save");
    vx::test::press(Qt::Key_Space);
    EXPECT_EQ(pressed.back(), "form.quit");

    // A window without a default button lets Enter on a button go by.
    f.save.set_default(false);
    const std::size_t before = pressed.size();
    vx::test::press(Qt::Key_Return);
    EXPECT_EQ(pressed.size(), before);
    EXPECT_EQ(vx::test::focused_control(), "quit");
}

TEST_F(keys, two_sheets_with_the_same_letters_only_the_active_one_answers)
{
    frame* main = vx::open_window<frame>();
    vx::test::wait_until_active(*main);
    vx::open_sheet<sheet_one>(*main);
    vx::open_sheet<sheet_two>(*main);
    // The sheet opened last is the active one.
    ASSERT_EQ(vx::active_window()->class_name(), "two");
    vx::test::press_access_key('S');
    // Opening a sheet whose class is already open brings that sheet forward.
    vx::open_sheet<sheet_one>(*main); // to the front
    vx::test::press_access_key('S');
    // Enter follows the same rule as the letters: only the active sheet's default button is
    // pressed.
    vx::test::press(Qt::Key_Return);
    EXPECT_EQ(pressed, (std::vector<std::string>{"two.save", "one.save", "one.save"}));
}

TEST_F(keys, a_message_box_answers_its_letters_at_once)
{
    open_form();
    // The answer is the button's place in the box, counted from 1: yes is 1 and no is 2.
    const std::vector<std::pair<Qt::Key, int>> answers{{Qt::Key_Y, 1}, {Qt::Key_N, 2}};
    for (const auto& [letter, button] : answers) {
        // The key press is set up first, because message_box returns only after a button has been
        // chosen.
        vx::test::expect_box("提示", "删除吗?", [letter = letter] { vx::test::press(letter); });
        EXPECT_EQ(vx::message_box("提示", "删除吗?", vx::box_icon::question, vx::box_buttons::yes_no),
                  button);
    }
    // The access key works as the bare letter does, and yes stays 1 when a cancel button is added.
    vx::test::expect_box("提示", "删除吗?", [] { vx::test::press_access_key('y'); });
    EXPECT_EQ(vx::message_box("提示", "删除吗?", vx::box_icon::question, vx::box_buttons::yes_no_cancel), 1);
}

} // namespace
