// Every kind of edit tells its handler of a change the cashier made, once, when the cashier leaves
// it; a text that the program sets is no such change.

#include "runtime/ui/drop_down_list_box.h"
#include "runtime/ui/masked_edit.h"
#include "runtime/ui/multi_line_edit.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

namespace {

// Adds a count of `modified` calls to any kind of edit. The inherited constructors let it stand in
// a window just as the plain control does.
template <class Kind>
struct counted : Kind {
    using Kind::Kind;
    void modified() override { ++times; }
    int times = 0;
};

class edits : public vx::window {
public:
    edits() : window({.place = {0, 0, 3000, 1200}})
    {
        // One number serves as position and tab order: the controls get 200, 400, 600, 800 and
        // 1000, so Tab goes down the window in the order of this list.
        int y = 0;
        for (vx::control* c : std::initializer_list<vx::control*>{&line, &lines, &masked, &choice, &after}) {
            c->set_position(10, y += 200);
            c->set_size(600, 160);
            c->set_tab_order(y);
        }
        choice.set_allow_edit(true);
    }
    counted<vx::single_line_edit> line{*this, "line"};
    counted<vx::multi_line_edit> lines{*this, "lines"};
    counted<vx::masked_edit> masked{*this, "masked"};
    counted<vx::drop_down_list_box> choice{*this, "choice"};
    // Gives Tab somewhere to go from the drop-down list, the last of the counted edits.
    vx::single_line_edit after{*this, "after"};
};

const bool registered = vx::register_window<edits>("edits");

// Describes one edit without needing a window: both functions are given the window that SetUp
// opens for each test.
struct kind {
    const char* name;
    vx::edit_control& (*control)(edits&);
    int (*times)(const edits&);
};

// Found by GoogleTest through the argument's type, so that a failure names the kind.
void PrintTo(const kind& shown, std::ostream* out)
{
    *out << shown.name;
}

// The member is a template argument, so the lambdas capture nothing and can turn into the plain
// function pointers that `kind` holds.
template <auto Member>
kind kind_of(const char* name)
{
    return {name, [](edits& w) -> vx::edit_control& { return w.*Member; },
            [](const edits& w) { return (w.*Member).times; }};
}

struct edit_control_kinds : testing::TestWithParam<kind> {
    void SetUp() override
    {
        ASSERT_TRUE(registered);
        w = vx::open_window<edits>();
        vx::test::wait_until_active(*w);
        // Keys go to the focused control, so the edit under test must have the focus before a test
        // types.
        GetParam().control(*w).set_focus();
        vx::test::settle();
    }
    int times() const { return GetParam().times(*w); }
    bool left() const { return vx::test::focused_control() != GetParam().control(*w).name(); }
    edits* w = nullptr;
};

TEST_P(edit_control_kinds, a_typed_change_is_told_once_on_leaving_and_not_again_when_nothing_was_typed)
{
    vx::test::type("ab");
    EXPECT_EQ(times(), 0);
    vx::test::press(Qt::Key_Tab);
    EXPECT_TRUE(left());
    EXPECT_EQ(times(), 1);
    // Coming back and leaving again without typing must not tell the old change a second time.
    GetParam().control(*w).set_focus();
    vx::test::settle();
    vx::test::press(Qt::Key_Tab);
    EXPECT_EQ(times(), 1);
}

TEST_P(edit_control_kinds, a_text_the_program_sets_over_what_was_typed_is_not_told)
{
    vx::test::type("ab");
    // Setting the text also drops the typed change that was still waiting to be told, so leaving
    // the edit tells nothing.
    GetParam().control(*w).set_text("cd");
    vx::test::press(Qt::Key_Tab);
    EXPECT_TRUE(left());
    EXPECT_EQ(times(), 0);
}

TEST_P(edit_control_kinds, takes_no_control_character_typed_or_pasted_and_a_tab_shows_as_a_blank)
{
    // The zero character is joined on as a QChar because inside a literal it would end the string.
    // Of the characters typed, 0 and 0x1f vanish and the tab becomes a blank: 前中 后.
    vx::test::type(QString("前") + QChar(0) + "中\t后\x1f");
    QApplication::clipboard()->setText(QString("\x01末") + QChar(0));
    vx::test::press(Qt::Key_V, Qt::ControlModifier);
    vx::test::press(Qt::Key_Tab);
    EXPECT_EQ(GetParam().control(*w).text(), "前中 后末");
    // Typing and pasting in one stay make one change.
    EXPECT_EQ(times(), 1);
}

// A new kind needs a counted member in `edits`, a place in its list of controls and an entry here.
// Its name becomes part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , edit_control_kinds,
    testing::Values(kind_of<&edits::line>("single_line"), kind_of<&edits::lines>("multi_line"),
                    kind_of<&edits::masked>("masked"), kind_of<&edits::choice>("editable_drop_down")),
    [](const testing::TestParamInfo<kind>& info) { return std::string(info.param.name); });

} // namespace
