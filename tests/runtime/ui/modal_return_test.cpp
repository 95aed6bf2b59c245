// The keyboard after a modal window, a message box or a popup: the window that opened it is active
// again at once, the focus is back where it was or where a handler put it while the dialog closed, and the
// next keys the cashier types reach it.

#include "runtime/ui/command_button.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

namespace {

class opener;
opener* the_opener = nullptr;

/// A response window whose close moves the focus on its opener when asked to.
class asking : public vx::window {
public:
    explicit asking(vx::window_type type = vx::window_type::response)
        : window({.type = type, .title = "询问", .place = {0, 0, 1400, 500}})
    {
        line.set_position(30, 100);
        line.set_size(1000, 100);
        line.set_tab_order(10);
    }
    void close() override;
    static inline bool move_focus_on_close = false;
    vx::single_line_edit line{*this, "answer_line"};
};

/// The same as a popup, which stays open when the open call returns.
class asking_popup : public asking {
public:
    asking_popup() : asking(vx::window_type::popup) {}
};

/// F2 in an edit asks with a message box, F3 with the response window, F4 with the popup; F5 closes
/// the edit's window first and then asks with the response window.
struct asking_edit : vx::single_line_edit {
    using single_line_edit::single_line_edit;
    long keydown(vx::key pressed, unsigned flags) override
    {
        single_line_edit::keydown(pressed, flags);
        if (pressed == vx::key::f2) {
            (void)vx::message_box("提示", "请确认!");
            return 1;
        }
        if (pressed == vx::key::f3) {
            vx::open_window<asking>();
            return 1;
        }
        if (pressed == vx::key::f4) {
            vx::open_window<asking_popup>();
            return 1;
        }
        if (pressed == vx::key::f5) {
            EXPECT_TRUE(vx::close_window(parent_window()));
            vx::open_window<asking>();
            return 1;
        }
        return 0;
    }
};

class opener : public vx::window {
public:
    opener() : window({.place = {0, 0, 2400, 800}})
    {
        for (auto* edit : {&code, &name}) {
            edit->set_size(1000, 100);
            edit->set_tab_order(edit == &code ? 10 : 20);
        }
        code.set_position(30, 100);
        name.set_position(30, 300);
    }
    asking_edit code{*this, "code"};
    asking_edit name{*this, "name"};
};

void asking::close()
{
    if (move_focus_on_close)
        the_opener->code.set_focus();
}

/// A second window of the same kind, opened over the first.
class second_opener : public opener {};

const bool registered = vx::register_window<opener>("opener") && vx::register_window<asking>("asking") &&
                        vx::register_window<asking_popup>("asking_popup") &&
                        vx::register_window<second_opener>("second_opener");

struct modal_case {
    const char* what;
    Qt::Key asks;
    bool handler_moves_focus;
    const char* focused_after; ///< and the typed "7" lands there
};

TEST(modal_return, the_opener_is_active_again_and_the_next_keys_reach_its_focus)
{
    ASSERT_TRUE(registered);
    const modal_case cases[] = {
        {"a response window", Qt::Key_F3, false, "name"},
        {"a message box", Qt::Key_F2, false, "name"},
        {"a response window whose close moves the focus", Qt::Key_F3, true, "code"},
        {"a popup", Qt::Key_F4, false, "name"},
        {"a popup whose close moves the focus", Qt::Key_F4, true, "code"},
    };
    for (const modal_case& given : cases) {
        SCOPED_TRACE(given.what);
        opener* w = vx::open_window<opener>();
        the_opener = w;
        vx::test::wait_until_active(*w);
        vx::test::press(Qt::Key_Tab);
        ASSERT_EQ(vx::test::focused_control(), "name");
        asking::move_focus_on_close = given.handler_moves_focus;
        if (given.asks == Qt::Key_F2)
            vx::test::expect_box("提示", "请确认!", 1);
        else if (given.asks == Qt::Key_F3)
            vx::test::expect_window("asking", [](vx::window& shown) {
                EXPECT_EQ(vx::test::focused_control(), "answer_line");
                EXPECT_TRUE(vx::close_window(shown));
            });
        vx::test::press(given.asks);
        if (auto* popup = vx::find_window<asking_popup>()) {
            EXPECT_EQ(vx::test::focused_control(), "answer_line");
            EXPECT_TRUE(vx::close_window(*popup));
        }
        vx::test::expect_no_more_boxes();
        // No waiting: the keys typed next go where the cashier looks.
        EXPECT_EQ(QApplication::activeWindow(), vx::test::find("opener"));
        EXPECT_EQ(vx::active_window(), w);
        EXPECT_EQ(vx::test::focused_control(), given.focused_after);
        vx::test::type("7");
        EXPECT_EQ(vx::test::find<QLineEdit>(given.focused_after)->text(), "7");
        EXPECT_TRUE(vx::close_window(*w));
        vx::test::settle();
    }
    asking::move_focus_on_close = false;
}

TEST(modal_return, a_handler_that_has_closed_its_window_asks_over_the_window_left_or_over_none)
{
    for (const bool one_left : {true, false}) {
        SCOPED_TRACE(one_left ? "one left" : "none left");
        opener* left = one_left ? vx::open_window<opener>() : nullptr;
        second_opener* closing = vx::open_window<second_opener>();
        vx::test::wait_until_active(*closing);
        vx::test::expect_window("asking", [&](vx::window& shown) {
            EXPECT_EQ(shown.parent_window(), left);
            EXPECT_EQ(vx::test::focused_control(), "answer_line");
            EXPECT_TRUE(vx::close_window(shown));
        });
        vx::test::press(Qt::Key_F5);
        vx::test::expect_no_more_boxes();
        // The closed window may already be freed: ask the registry, not the window.
        EXPECT_EQ(vx::find_window<second_opener>(), nullptr);
        EXPECT_EQ(vx::active_window(), left);
        EXPECT_EQ(vx::test::focused_control(), left ? "code" : "");
        vx::test::close_all_windows();
    }
}

} // namespace
