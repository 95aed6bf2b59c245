// A panel in a window of its own fills the client area at every size the window takes.

#include "dialogs/panel_host.h"
#include "runtime/ui/command_button.h"
#include "runtime/ui/user_object.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <vector>

namespace {

// Counts constructions less destructions, so a test can tell that a panel is gone without touching
// it.
int panels_alive = 0;

// Lays a button out in its bottom-right corner at each size, as a panel's layout pass would.
class corner_panel : public vx::user_object {
public:
    corner_panel(vx::control_host& host, QString name) : user_object(host, std::move(name))
    {
        // The host has to replace this size; its height of 988 shows up again in the first test.
        set_size(4041, 988);
        ++panels_alive;
    }
    ~corner_panel() override { --panels_alive; }

    void resize(int sizetype, int newwidth, int newheight) override
    {
        // The base class handles the new size first; the button is then placed from the arguments.
        // At width 400 its x is 400 less its own width, so its right edge falls on 400.
        user_object::resize(sizetype, newwidth, newheight);
        sizes.push_back({newwidth, newheight});
        corner.set_position(newwidth - corner.width(), newheight - corner.height());
    }

    // Both members exist before the constructor's body sets the size, so a resize raised from
    // there finds them ready.
    std::vector<vx::extent> sizes;
    vx::command_button corner{*this, "corner"};
};

class corner_host : public panel_host<corner_panel> {
public:
    corner_host() : panel_host("报表设计器", {2286, 1456}, "designpanel") {}
};

// Runs at static initialisation, so the name is known before the first test opens the window.
const bool registered = vx::register_window<corner_host>("corner_host");

struct panel_host_test : testing::Test {
    corner_host& opened()
    {
        // The cast holds because this name is registered for corner_host above.
        auto* host = static_cast<corner_host*>(vx::open_window("corner_host"));
        EXPECT_NE(host, nullptr);
        return *host;
    }
};

TEST_F(panel_host_test, the_panel_fills_the_client_area_from_the_first_size_on)
{
    corner_host& host = opened();
    corner_panel& panel = host.panel();
    EXPECT_EQ(host.title(), "报表设计器");
    EXPECT_EQ(host.controls(), std::vector<vx::control*>{&panel});
    EXPECT_EQ(panel.name(), "designpanel");
    EXPECT_EQ((vx::rect{panel.x(), panel.y(), panel.width(), panel.height()}),
              (vx::rect{0, 0, host.client_size().width, host.client_size().height}));
    // The width first, then the height: each laid out for.
    ASSERT_GE(panel.sizes.size(), 3u);
    const vx::extent client = host.client_size();
    // After the width step the height is still the 988 from the panel's constructor; only the last
    // entry has both.
    EXPECT_EQ(panel.sizes.end()[-2], (vx::extent{client.width, 988}));
    EXPECT_EQ(panel.sizes.back(), client);
}

TEST_F(panel_host_test, every_new_size_reaches_the_panel_unchanged_even_below_its_own)
{
    corner_host& host = opened();
    // 400 by 300 is far below the panel's own 4041 by 988, so a minimum size taken from the panel
    // would show here.
    for (const vx::extent size : {vx::extent{3000, 2000}, vx::extent{400, 300}, vx::extent{2286, 1456}}) {
        host.set_size(size.width, size.height);
        EXPECT_EQ(host.panel().sizes.back(), host.client_size());
        EXPECT_EQ(host.panel().corner.x() + host.panel().corner.width(), host.client_size().width);
    }
}

TEST_F(panel_host_test, maximising_and_restoring_lay_the_panel_out_each_time)
{
    corner_host& host = opened();
    QWidget* top = vx::test::find("corner_host")->window();
    // A copy, since client_size() changes while the window is maximised.
    const vx::extent restored = host.client_size();
    // A window manager takes its time over both.
    top->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.client_size() != restored; }));
    // No further wait: once the client area has its new size, the panel must already have been
    // laid out for it.
    EXPECT_EQ(host.panel().sizes.back(), host.client_size());
    top->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.client_size() == restored; }));
    EXPECT_EQ(host.panel().sizes.back(), restored);
}

TEST_F(panel_host_test, closing_the_window_destroys_its_panel)
{
    corner_host& host = opened();
    // The count spans the whole process, so exactly 1 also means that no window from an earlier
    // test is left.
    EXPECT_EQ(panels_alive, 1);
    EXPECT_TRUE(vx::close_window(host));
    // The panel may go only when pending events run. The host is not used after closing; the
    // counter alone is read.
    vx::test::settle();
    EXPECT_EQ(panels_alive, 0);
}

} // namespace
