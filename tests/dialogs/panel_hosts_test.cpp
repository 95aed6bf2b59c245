// The print preview and the report designer in windows of their own: each panel fills its window
// from the first size on, and the preview's exit button closes its window.

#include "dialogs/qor_win_print.h"
#include "dialogs/qor_win_reportdesign.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

namespace {

vx::extent size_of(const vx::control& shown)
{
    return {shown.width(), shown.height()};
}

/// The lowest edge and the rightmost edge of a panel's children.
vx::extent reach_of(const vx::control_host& panel)
{
    vx::extent reach;
    for (const vx::control* child : panel.controls()) {
        reach.width = std::max(reach.width, child->x() + child->width());
        reach.height = std::max(reach.height, child->y() + child->height());
    }
    return reach;
}

TEST(qor_win_print, the_preview_fills_the_window_and_lays_itself_out_there)
{
    auto* host = static_cast<qor_win_print*>(vx::open_window("qor_win_print"));
    ASSERT_NE(host, nullptr);
    qor_printpanel& panel = host->printpanel();
    EXPECT_EQ(host->title(), "");
    EXPECT_EQ(panel.parentwin, host);
    EXPECT_EQ(host->controls(), std::vector<vx::control*>{&panel});
    EXPECT_EQ(size_of(panel), host->client_size());
    // The button row, the preview and the status strip within the client area, not the panel's 4041 × 988.
    const vx::extent reach = reach_of(panel);
    EXPECT_LE(reach.width, host->client_size().width);
    EXPECT_GT(reach.height, 988);
    EXPECT_LE(reach.height, host->client_size().height);
    EXPECT_EQ(panel.printdw.row_count(), 0);

    host->set_size(3000, 2000);
    EXPECT_EQ(size_of(panel), host->client_size());
    EXPECT_GT(reach_of(panel).height, reach.height);
}

TEST(qor_win_print, the_exit_button_closes_the_window)
{
    ASSERT_NE(vx::open_window("qor_win_print"), nullptr);
    vx::test::click(vx::test::find("pb_11")); // 退出[&Q]
    EXPECT_EQ(vx::find_window("qor_win_print"), nullptr);
}

TEST(qor_win_reportdesign, the_designer_fills_the_window_under_its_title)
{
    auto* host = static_cast<qor_win_reportdesign*>(vx::open_window("qor_win_reportdesign"));
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->title(), "报表设计器");
    qor_panel_reportdesign& panel = host->designpanel();
    EXPECT_EQ(size_of(panel), host->client_size());
    for (const vx::extent size : {vx::extent{4000, 2500}, vx::extent{900, 600}}) {
        host->set_size(size.width, size.height);
        EXPECT_EQ(size_of(panel), host->client_size());
        EXPECT_EQ(panel.designpanel.x() + panel.designpanel.width(), host->client_size().width);
    }
}

} // namespace
