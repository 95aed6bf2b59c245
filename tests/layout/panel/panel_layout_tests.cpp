// A panel lays its children out by their constraints whenever its size is set: the figures below
// come to the unit, truncation toward zero and sizes below nothing included.

#include "layout/controls/qor_wrappers.h"
#include "layout/panel/qor_panel.h"
#include "records/constraint_codes.h"

#include "host_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// Every child starts here, so that one the layout leaves alone shows it.
constexpr vx::rect untouched{7, 7, 33, 33};

/// A panel whose children are texts with the given constraints, made in that order.
class grid_panel : public qor_panel {
public:
    // Only prepares the children: their constraints are stored here, but they form no grid until a
    // test calls setconstraint.
    grid_panel(vx::control_host& host, const std::vector<constraint_variables>& constraints)
        : qor_panel(host, "panel")
    {
        for (const constraint_variables& c : constraints) {
            // The name is made before the element is added, so size() + 1 starts at child_1.
            auto& text = children.emplace_back(
                std::make_unique<qor_statictext>(*this, QString("child_%1").arg(children.size() + 1)));
            text->constraint() = c;
            text->set_position(untouched.x, untouched.y);
            text->set_size(untouched.width, untouched.height);
        }
    }

    // Keeps the order of the constraints, so that each result stands opposite its expected
    // rectangle.
    std::vector<vx::rect> places() const
    {
        std::vector<vx::rect> at;
        for (const auto& child : children)
            at.push_back(child->geometry());
        return at;
    }

    // Held by pointer so that a control keeps its address while the vector grows. As members of
    // the derived class they are destroyed before the panel base on which they stand.
    std::vector<std::unique_ptr<qor_statictext>> children;
};

// The panel field is the size that the panel is set to; expected holds one rectangle per child, in
// the children's order.
struct panel_case {
    std::string name;
    std::vector<constraint_variables> children;
    vx::extent panel;
    std::vector<vx::rect> expected;
};

// One cell, one row, one column: spans 1 and 1.
constraint_variables cell(int row, int column, int width, int height)
{
    // Braces refuse to narrow an int silently, hence the casts; the figures must fit 16 bits.
    // Fields not named here stay at their defaults, which give no weight, no inset, no fill and a
    // centred child.
    return {.position_y = static_cast<std::int16_t>(row),
            .position_x = static_cast<std::int16_t>(column),
            .position_width = 1,
            .position_height = 1,
            .object_width = static_cast<std::int16_t>(width),
            .object_height = static_cast<std::int16_t>(height)};
}

// Works on its own copy and answers it, so that a case can adapt a cell in the middle of an
// initializer list.
template <class Change>
constraint_variables with(constraint_variables c, Change change)
{
    change(c);
    return c;
}

// With a weight on both axes, the only cell of a grid takes the panel's whole size.
const auto weighted = [](constraint_variables& c) { c.weight_x = c.weight_y = 1; };
// Down the panel, the anchor still sets the position and the object height becomes the child's
// height.
const auto fills_across = [](constraint_variables& c) { c.area_fill = fill::horizontal; };
const auto top_left = [](constraint_variables& c) { c.area_anchor = anchor::top_left; };

// A child without fill is placed by its recorded object size but only moved: with 100 by 50
// recorded in 305 by 201 it goes to 102,75 and stays 33 by 33. A child that fills one axis is
// resized on both, the other axis taking the recorded size, hence 133 by 20 for the first of the
// thirds.
std::vector<panel_case> worked_figures()
{
    // The inner lambda outlives this call, so it has to hold the weight by value.
    const auto column_weight = [](int weight) {
        return [weight](constraint_variables& c) {
            c.weight_x = static_cast<std::int16_t>(weight);
            c.area_fill = fill::horizontal;
        };
    };
    // In the two "whole sum" cases the columns are 50 + 5 and 45 wide. A panel of 80 starts the
    // grid at -10, and -10 + (55 - 50) / 2 = -7.5 gives -7, where cutting the 2.5 first would give
    // -8. A panel of 120 starts it at 10, and 12.5 gives 12.
    return {
        {"one centred child, the halves truncated",
         {with(cell(1, 1, 100, 50), weighted)},
         {305, 201},
         {{102, 75, 33, 33}}},
        {"a panel smaller than its grid, toward zero",
         {with(cell(1, 1, 100, 50), weighted)},
         {95, 45},
         {{-2, -2, 33, 33}}},
        {"a third and two thirds",
         {with(cell(1, 1, 100, 20), column_weight(1)), with(cell(1, 2, 200, 20), column_weight(2))},
         {400, 20},
         {{0, 0, 133, 20}, {133, 0, 266, 20}}},
        {"less than the preferred width",
         {with(cell(1, 1, 100, 20), column_weight(1)), with(cell(1, 2, 200, 20), column_weight(2))},
         {250, 20},
         {{0, 0, 83, 20}, {83, 0, 166, 20}}},
        {"no weights: only centred, -2.5 gives -2",
         {with(cell(1, 1, 100, 20), top_left), with(cell(1, 2, 200, 20), top_left)},
         {295, 20},
         {{-2, 0, 33, 33}, {98, 0, 33, 33}}},
        {"centring truncates the whole sum once, left of the edge",
         {with(cell(1, 1, 50, 10), [](constraint_variables& c) { c.insets_left = 5; }),
          with(cell(1, 2, 45, 10), top_left)},
         {80, 10},
         {{-7, 0, 33, 33}, {45, 0, 33, 33}}},
        {"centring truncates the whole sum once, right of the edge",
         {with(cell(1, 1, 50, 10), [](constraint_variables& c) { c.insets_left = 5; }),
          with(cell(1, 2, 45, 10), top_left)},
         {120, 10},
         {{12, 0, 33, 33}, {65, 0, 33, 33}}},
        {"far too narrow: a width below nothing",
         {with(cell(1, 1, 100, 20), column_weight(1)), with(cell(1, 2, 60, 20), column_weight(3))},
         {20, 20},
         {{0, 0, 65, 20}, {65, 0, -45, 20}}},
        {"two children in one cell: the later holds it",
         {with(cell(1, 1, 10, 10), weighted), with(cell(1, 1, 10, 10),
                                                   [](constraint_variables& c) {
                                                       // The weights let the shared cell grow from 10 by 10
                                                       // to the panel's 100 by 50.
                                                       weighted(c);
                                                       // The later child takes the whole cell; the earlier
                                                       // one holds none and is not even moved.
                                                       c.area_fill = fill::both;
                                                   })},
         {100, 50},
         {untouched, {0, 0, 100, 50}}},
        {"an empty cell: the next one starts at its own column",
         {with(cell(1, 1, 40, 10), top_left), with(cell(1, 3, 40, 10), top_left),
          with(cell(2, 2, 30, 10), top_left)},
         {110, 20},
         {{0, 0, 33, 33}, {70, 0, 33, 33}, {40, 10, 33, 33}}},
        {"two columns by two rows, filled less the insets",
         {{.position_y = 1,
           .position_x = 1,
           .position_width = 2,
           .position_height = 2,
           .insets_left = 1,
           .insets_right = 2,
           .insets_top = 3,
           .insets_bottom = 4,
           .area_fill = fill::both},
          cell(1, 2, 50, 20),
          cell(2, 1, 30, 40)},
         {80, 60},
         {{1, 3, 77, 53}, {30, 0, 33, 33}, {0, 20, 33, 33}}},
        {"a span of nothing: half before the edge, or minus the insets",
         {{.position_y = 1, .position_x = 1, .object_width = 10, .object_height = 6},
          {.position_y = 1,
           .position_x = 2,
           .insets_left = 2,
           .insets_right = 3,
           .insets_top = 1,
           .insets_bottom = 1,
           .area_fill = fill::both},
          cell(2, 1, 20, 0),
          cell(2, 2, 30, 10)},
         {50, 10},
         {{-5, -3, 33, 33}, {22, 1, -5, -2}, {0, 5, 33, 33}, {20, 0, 33, 33}}},
        {"fill across under anchor right: from the left inset, centred down",
         {with(cell(1, 1, 100, 20),
               [](constraint_variables& c) {
                   // Without the weights the cell would keep its preferred size and be centred,
                   // instead of covering the 200 by 60.
                   weighted(c);
                   fills_across(c);
                   // Across, the fill overrules this anchor; down, it means the middle: (60 - 20)
                   // / 2 = 20.
                   c.area_anchor = anchor::right;
                   // The insets bound the filled width: it starts at 3 and is 200 - 3 - 4 = 193
                   // wide.
                   c.insets_left = 3;
                   c.insets_right = 4;
               })},
         {200, 60},
         {{3, 20, 193, 20}}},
        {"anchor 9 or fill 4: left where it stands",
         {with(cell(1, 1, 10, 10), [](constraint_variables& c) { c.area_anchor = 9; }),
          with(cell(1, 2, 10, 10), [](constraint_variables& c) { c.area_fill = 4; })},
         {100, 100},
         {untouched, untouched}},
        {"a span past the grid's edge covers the tracks that exist",
         {cell(1, 1, 100, 20),
          {.position_y = 1,
           .position_x = 2,
           .position_width = 3,
           .position_height = 1,
           .weight_x = 5,
           .area_fill = fill::both},
          {.position_y = 2,
           .position_x = 1,
           .position_width = 1,
           .position_height = 2,
           .weight_y = 4,
           .area_anchor = anchor::bottom_right,
           .object_width = 40,
           .object_height = 10},
          cell(2, 2, 50, 30)},
         {150, 50},
         {{0, 0, 33, 33}, {100, 0, 50, 20}, {60, 40, 33, 33}, {100, 20, 33, 33}}},
        {"a child whose constraint is all 0 is left alone",
         {{},
          with(cell(1, 1, 10, 10),
               [](constraint_variables& c) {
                   // The first child names neither row nor column, so this one alone makes up the
                   // grid and gets all of 90 by 40.
                   weighted(c);
                   c.area_fill = fill::both;
               })},
         {90, 40},
         {untouched, {0, 0, 90, 40}}},
        {"a row without a column counts to the grid and starts in no cell",
         {{.position_y = 3, .object_height = 500}, with(cell(1, 1, 10, 10), top_left)},
         {10, 10},
         {untouched, {0, 0, 33, 33}}},
    };
}

} // namespace

TEST(panel_layout, worked_figures)
{
    host_window& window = open_host();
    for (const panel_case& c : worked_figures()) {
        SCOPED_TRACE(c.name);
        // Each case gets its own panel, destroyed at the end of the round, so no grid carries over
        // to the next case.
        grid_panel panel(window, c.children);
        // Builds the grid and switches the layout on, but moves no child; that waits for the next
        // size.
        panel.setconstraint();
        EXPECT_EQ(panel.places(), std::vector<vx::rect>(c.children.size(), untouched))
            << "before a size is set";
        // Setting the size runs the layout before the call returns, so the places can be read at
        // once.
        panel.set_size(c.panel.width, c.panel.height);
        EXPECT_EQ(panel.places(), c.expected);
    }
}

TEST(panel_layout, a_panel_lays_out_only_while_its_layout_is_on)
{
    host_window& window = open_host();
    // Weighted and filled both ways, the child matches the panel's size after a layout, so its
    // rectangle tells which size was last laid out.
    grid_panel panel(window, {with(cell(1, 1, 10, 10), [](constraint_variables& c) {
                         weighted(c);
                         c.area_fill = fill::both;
                     })});
    // A panel starts with its layout off, and a size set in that state leaves the children where
    // they are.
    EXPECT_FALSE(panel.uselayout());
    panel.set_size(100, 50);
    EXPECT_EQ(panel.children[0]->geometry(), untouched) << "before setconstraint";

    panel.setconstraint();
    EXPECT_TRUE(panel.uselayout());
    // Switching off keeps the grid: further down, setuselayout(true) is enough to lay out again,
    // without a second setconstraint.
    panel.setuselayout(false);
    panel.set_size(120, 60);
    EXPECT_EQ(panel.children[0]->geometry(), untouched) << "switched off";

    panel.setuselayout(true);
    // The child goes straight from its first place to 140 by 70; the 100 by 50 and 120 by 60 set
    // meanwhile left no trace.
    panel.set_size(140, 70);
    EXPECT_EQ(panel.children[0]->geometry(), (vx::rect{0, 0, 140, 70})) << "on again over the same grid";
}

TEST(panel_layout, the_grid_of_the_daily_settlement_conditions)
{
    // Exit button, settle button above it, and the conditions spanning both rows on their left.
    host_window& window = open_host();
    // No weight across, so the buttons' column keeps its 20 + 347 + 20 = 387 however wide the
    // panel gets; the weight down makes each row grow.
    const auto button = [](int row) {
        return constraint_variables{.position_y = static_cast<std::int16_t>(row),
                                    .position_x = 2,
                                    .position_width = 1,
                                    .position_height = 1,
                                    .insets_left = 20,
                                    .insets_right = 20,
                                    .weight_y = 1,
                                    .object_width = 347,
                                    .object_height = 108};
    };
    // The lower button comes first, so the first expected rectangle is the one in row 2.
    grid_panel panel(window, {button(2),
                              button(1),
                              {.position_y = 1,
                               .position_x = 1,
                               .position_width = 1,
                               .position_height = 2,
                               .weight_x = 1,
                               .weight_y = 1,
                               .area_fill = fill::both,
                               .object_width = 2121,
                               .object_height = 292}});
    panel.setconstraint();
    // The conditions alone make column 1 and give it the only weight, so it receives all the extra
    // width.
    EXPECT_EQ(panel.cells().columns(), (grid::track_set{{2121, 387}, {1, 0}, 2508, 1}));
    // The conditions are 292 high, more than the two rows together, yet do not stretch them: an
    // item that spans two rows adds no height, and the buttons' 108 stands.
    EXPECT_EQ(panel.cells().rows(), (grid::track_set{{108, 108}, {1, 1}, 216, 2}));

    // Across, 3000 - 2508 = 492 goes to column 1: 2121 + 492 = 2613. Down, 400 - 216 = 184 is
    // halved: 108 + 92 = 200. A button is centred in its cell, at 2613 + (387 - 347) / 2 = 2633
    // and (200 - 108) / 2 = 46, and one row lower at 246.
    panel.set_size(3000, 400);
    // Rows of 200 each; the conditions take the width beyond the buttons' 387.
    EXPECT_EQ(panel.places(),
              (std::vector<vx::rect>{{2633, 246, 33, 33}, {2633, 46, 33, 33}, {0, 0, 2613, 400}}));
}

TEST(panel_layout, a_new_panel_has_the_framework_look_and_no_constraint)
{
    host_window& window = open_host();
    qor_panel panel(window, "uo_1");
    // The size comes from the panel itself, as nothing here sets one.
    EXPECT_EQ(panel.geometry(), (vx::rect{0, 0, 1733, 728}));
    EXPECT_EQ(panel.border(), vx::border_style::lowered);
    EXPECT_EQ(panel.background_colour(), vx::colours::button_face);
    EXPECT_EQ(panel.text(), "none");
    // An empty constraint names no row or column, so a panel nested in another is left where it
    // stands until its constraint is filled in.
    EXPECT_EQ(panel.constraint(), constraint_variables{});
    // The layout has to be switched on by setconstraint or setuselayout before a size moves any
    // child.
    EXPECT_FALSE(panel.uselayout());
}
