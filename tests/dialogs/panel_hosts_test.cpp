// The print preview and the report designer in windows of their own: each opens with its panel
// filling the client area, lays the panel out again at every size the window takes, and
// destroys the panel with it; the preview's exit button closes its window.

#include "dialogs/qor_win_print.h"
#include "dialogs/qor_win_reportdesign.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {

vx::extent size_of(const vx::control& shown)
{
    return {shown.width(), shown.height()};
}

template <class Host>
Host& opened(const char* name)
{
    auto* host = dynamic_cast<Host*>(vx::open_window(name));
    EXPECT_NE(host, nullptr) << name;
    return *host;
}

/// The preview's rows for a client area: buttons on top, the report under them, the strip at the foot.
void expect_preview_laid_out_in(qor_printpanel& panel, vx::extent client)
{
    EXPECT_EQ(size_of(panel), client);
    EXPECT_EQ(panel.pb_1.y(), 0);
    EXPECT_EQ(panel.printdw.y(), 108);
    EXPECT_EQ(panel.printdw.height(), client.height - 204);
    EXPECT_EQ(panel.stat.y(), client.height - 96);
    EXPECT_LE(panel.stat.x() + panel.stat.width(), client.width);
}

/// The designer's parts for a client area: the palette down the left, the surface to the far corner.
void expect_designer_laid_out_in(qor_panel_reportdesign& panel, vx::extent client)
{
    EXPECT_EQ(size_of(panel), client);
    EXPECT_EQ(panel.uo_1.geometry(), (vx::rect{0, 0, 142, client.height}));
    EXPECT_EQ(panel.designpanel.geometry(), (vx::rect{142, 108, client.width - 142, client.height - 108}));
}

struct panel_hosts : testing::Test {
    ~panel_hosts() override { vx::test::close_all_windows(); }
};

TEST_F(panel_hosts, the_preview_opens_wide_enough_for_its_buttons_with_the_panel_filling_it)
{
    auto& host = opened<qor_win_print>("qor_win_print");
    qor_printpanel& panel = host.printpanel();
    EXPECT_EQ(host.title(), "");
    EXPECT_EQ(panel.parentwin, &host);
    EXPECT_EQ(host.controls(), std::vector<vx::control*>{&panel});
    EXPECT_EQ(panel.name(), "printpanel");
    expect_preview_laid_out_in(panel, host.client_size());
    // Its own 2286 across would lay the buttons over each other: the window takes the panel's width.
    const std::vector<const vx::control*> buttons{&panel.pb_1, &panel.pb_9, &panel.pb_2, &panel.pb_3,
                                                  &panel.pb_4, &panel.pb_5, &panel.pb_7, &panel.pb_8,
                                                  &panel.pb_6, &panel.pb_11};
    for (std::size_t next = 1; next < buttons.size(); ++next)
        EXPECT_LE(buttons[next - 1]->x() + buttons[next - 1]->width(), buttons[next]->x());
    EXPECT_LE(panel.pb_11.x() + panel.pb_11.width(), host.client_size().width);
    const QWidget* top = vx::test::find("qor_win_print")->window();
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((top->frameGeometry().center() - middle).manhattanLength(), 40);
    EXPECT_EQ(panel.printdw.row_count(), 0);
}

TEST_F(panel_hosts, every_size_of_a_host_reaches_its_panel_unchanged_even_below_the_panels_own)
{
    auto& preview = opened<qor_win_print>("qor_win_print");
    auto& designer = opened<qor_win_reportdesign>("qor_win_reportdesign");
    EXPECT_EQ(designer.title(), "报表设计器");
    EXPECT_EQ((vx::extent{designer.width(), designer.height()}), (vx::extent{2249, 1668}));
    expect_designer_laid_out_in(designer.designpanel(), designer.client_size());
    for (const vx::extent size : {vx::extent{4000, 2500}, vx::extent{900, 600}, vx::extent{2286, 1456}}) {
        SCOPED_TRACE(size.width);
        preview.set_size(size.width, size.height);
        expect_preview_laid_out_in(preview.printpanel(), preview.client_size());
        designer.set_size(size.width, size.height);
        expect_designer_laid_out_in(designer.designpanel(), designer.client_size());
    }
}

// At its own 2249 × 1668 the font toolbar's last button and the palette's foot would be cut off.
TEST_F(panel_hosts, the_designer_opens_large_enough_for_every_control_to_show_whole)
{
    auto& designer = opened<qor_win_reportdesign>("qor_win_reportdesign");
    qor_panel_reportdesign& panel = designer.designpanel();
    expect_designer_laid_out_in(panel, designer.client_size());
    const QWidget* client = vx::test::find("qor_win_reportdesign");
    const auto shows_whole = [&](const char* panel_name, const vx::control& shown) {
        const auto* widget = vx::test::find(panel_name)->findChild<QWidget*>(shown.name());
        EXPECT_NE(widget, nullptr) << shown.name().toStdString();
        const QRect at = widget ? QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()) : QRect();
        EXPECT_TRUE(client->rect().contains(at)) << panel_name << " " << shown.name().toStdString();
        return at;
    };
    for (const vx::control* button : panel.uo_3.controls())
        shows_whole("uo_3", *button);
    int below = 0;
    for (const qor_picturebutton* button : panel.uo_1.buttons()) {
        const QRect at = shows_whole("uo_1", *button);
        EXPECT_GE(at.top(), below) << button->name().toStdString();
        below = at.bottom() + 1;
    }
}

TEST_F(panel_hosts, maximising_and_restoring_lay_the_panel_out_each_time)
{
    auto& host = opened<qor_win_reportdesign>("qor_win_reportdesign");
    QWidget* top = vx::test::find("qor_win_reportdesign")->window();
    const vx::extent restored = host.client_size();
    // A window manager takes its time over both.
    top->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.client_size() != restored; }));
    expect_designer_laid_out_in(host.designpanel(), host.client_size());
    top->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.client_size() == restored; }));
    expect_designer_laid_out_in(host.designpanel(), restored);
}

TEST_F(panel_hosts, the_preview_exit_closes_its_window_and_closing_a_host_destroys_its_panel)
{
    auto& preview = opened<qor_win_print>("qor_win_print");
    const QPointer<QWidget> preview_panel = vx::test::find("printpanel");
    const QPointer<QWidget> report = vx::test::find("printdw");
    vx::test::wait_until_active(preview);
    vx::test::press_access_key('Q'); // 退出[&Q]
    vx::test::settle();
    EXPECT_EQ(vx::find_window("qor_win_print"), nullptr);
    EXPECT_TRUE(preview_panel.isNull());
    EXPECT_TRUE(report.isNull());

    auto& designer = opened<qor_win_reportdesign>("qor_win_reportdesign");
    const QPointer<QWidget> bar = vx::test::find("biaotou");
    EXPECT_TRUE(vx::close_window(designer));
    vx::test::settle();
    EXPECT_TRUE(bar.isNull());
}

} // namespace
