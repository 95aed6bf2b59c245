// What happens to a panel's children when things go wrong, and when a panel that is a page of a
// tab goes away.

#include "layout/controls/qor_wrappers.h"
#include "layout/panel/qor_panel.h"
#include "records/constraint_codes.h"
#include "runtime/ui/application.h"
#include "runtime/ui/dispatch.h"

#include "host_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Keeps a copy of the fault that is current when systemerror() runs, so a test can count faults
// and read their codes after dispatch() has returned.
class recording_application : public vx::application {
public:
    void systemerror() override { faults.push_back(error()); }

    std::vector<vx::fault_report> faults;
};

/// Three texts side by side, each filling its cell.
class row_panel : public qor_panel {
public:
    explicit row_panel(vx::control_host& host) : qor_panel(host, "row")
    {
        // Cell positions count from 1, so the three texts take columns 1 to 3 of row 1.
        for (int column = 1; column <= 3; ++column) {
            auto& text =
                texts.emplace_back(std::make_unique<qor_statictext>(*this, QString("t%1").arg(column)));
            text->constraint() = {.position_y = 1,
                                  .position_x = static_cast<std::int16_t>(column),
                                  .position_width = 1,
                                  .position_height = 1,
                                  .area_fill = fill::both,
                                  .object_width = 100,
                                  .object_height = 50};
            // A start that no cell has: the columns begin at 0, 100 and 200, so an x of 7
            // afterwards proves that the layout never reached the text.
            text->set_position(7, 7);
        }
    }

    std::vector<std::unique_ptr<qor_statictext>> texts;
};

} // namespace

TEST(panel_lifecycle, a_child_destroyed_under_the_layout_is_a_fault_for_the_application)
{
    recording_application application;
    host_window& window = open_host();
    row_panel panel(window);
    panel.setconstraint();
    // The child goes after setconstraint() has taken it into the layout and before the first
    // sizing, so set_size() meets a cell whose control is gone.
    panel.texts[1].reset();

    EXPECT_FALSE(vx::dispatch([&] { panel.set_size(300, 50); }));
    ASSERT_EQ(application.faults.size(), 1u);
    EXPECT_EQ(application.faults[0].code, vx::fault_code::null_object);
    EXPECT_EQ(panel.texts[0]->geometry(), (vx::rect{0, 0, 100, 50})) << "the cell before it is placed";
    EXPECT_EQ(panel.texts[2]->x(), 7) << "the pass ends there";
}

TEST(panel_lifecycle, a_plain_runtime_control_stays_out_of_the_layout)
{
    host_window& window = open_host();
    row_panel panel(window);
    vx::static_text plain(panel, "plain");
    // Off the cell origins 0, 100 and 200, so a layout that moved this control would show.
    plain.set_position(9, 9);
    panel.setconstraint();
    panel.set_size(300, 50);
    EXPECT_EQ(plain.x(), 9);
    EXPECT_EQ(panel.texts[2]->geometry(), (vx::rect{200, 0, 100, 50}));
}

TEST(panel_lifecycle, a_page_that_goes_shows_the_first_page_of_its_tab)
{
    host_window& window = open_host();
    qor_tab pages(window, "tab_1");
    qor_panel first(pages, "first");
    // Held in an optional so that this page can be destroyed while its tab and both neighbours
    // live on.
    std::optional<qor_panel> second(std::in_place, pages, "second");
    qor_panel third(pages, "third");
    // Page 3 is in view, neither the first page nor the one that goes. Keeping the third page in
    // view would give 2 below, so the 1 shows a real change of page.
    ASSERT_TRUE(pages.select_tab(3));

    second.reset();
    EXPECT_EQ(pages.selected_tab(), 1);
}
