// A control that keeps in front lies over the controls that overlap it, also over those made later.

#include "runtime/ui/command_button.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class overlapping : public vx::window {
public:
    overlapping() : window({.place = {0, 0, 1600, 800}})
    {
        int x = 0;
        for (vx::command_button* button : {&first, &second, &third, &fourth}) {
            button->set_position(x += 100, 100);
            button->set_size(400, 200);
        }
        first.set_bring_to_top(true);
        third.set_bring_to_top(true);
        // Made after them, over the left of first.
        later.emplace(*this, "later");
        later->set_position(0, 100);
        later->set_size(400, 200);
    }
    vx::command_button first{*this, "first"};
    vx::command_button second{*this, "second"};
    vx::command_button third{*this, "third"};
    vx::command_button fourth{*this, "fourth"};
    std::optional<vx::command_button> later;
};

const bool registered = vx::register_window<overlapping>("overlapping");

TEST(bring_to_top, a_control_in_front_stays_over_later_ones_and_the_later_of_two_in_front_wins)
{
    ASSERT_TRUE(registered);
    ASSERT_NE(vx::open_window("overlapping"), nullptr);
    QWidget* client = vx::test::find("first")->parentWidget();
    // Over each pixel column the buttons overlap in; first and third keep in front.
    const auto shown_at = [&](int units) {
        const QWidget* found = client->childAt(vx::x_to_pixels(units), vx::y_to_pixels(200));
        return found ? found->objectName() : QString();
    };
    EXPECT_EQ(shown_at(50), "later");   // alone
    EXPECT_EQ(shown_at(250), "first");  // over later, first and second
    EXPECT_EQ(shown_at(450), "third");  // over four: third was made after first
    EXPECT_EQ(shown_at(650), "third");  // over third and fourth
    EXPECT_EQ(shown_at(750), "fourth"); // alone
    vx::test::close_all_windows();
}

} // namespace
