// The report designer lays out its palette, font toolbar and design surface, shows the runtime's
// built-in pictures on its buttons, and moves its band bars where the mouse drags them; nothing of
// it is kept.

#include "runtime/ui/control_drag.h"
#include "runtime/ui/window_registry.h"
#include "tests/printing/preview_books.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <array>

namespace {

using bands = std::array<int, 4>;

struct report_designer : testing::Test {
    qor_win_reportdesign& window = open_designer();
    qor_panel_reportdesign& panel = window.designpanel();
    qor_panel_reportdesign_designpanel& surface = panel.designpanel;

    ~report_designer() override { vx::test::close_all_windows(); }

    bands bar_tops()
    {
        return {surface.biaotou.y(), surface.xijie.y(), surface.zhaiyao.y(), surface.yejiao.y()};
    }
    bands area_tops()
    {
        return {surface.biaotoupanel.y(), surface.xijiepanel.y(), surface.zhaiyaopanel.y(),
                surface.yejiaopanel.y()};
    }
    bands area_heights()
    {
        return {surface.biaotoupanel.height(), surface.xijiepanel.height(), surface.zhaiyaopanel.height(),
                surface.yejiaopanel.height()};
    }
};

/// The buttons of one of the designer's panels.
QList<QPushButton*> buttons_of(const QString& panel)
{
    return vx::test::find(panel)->findChildren<QPushButton*>();
}

TEST_F(report_designer, palette_toolbar_and_surface_share_the_panel_at_every_size)
{
    EXPECT_EQ(window.title(), "报表设计器");
    size_client(window, {2446, 1256});
    EXPECT_EQ(panel.uo_1.geometry(), (vx::rect{0, 0, 142, 1256}));
    EXPECT_EQ(panel.uo_3.geometry(), (vx::rect{142, 0, 2304, 108}));
    EXPECT_EQ(surface.geometry(), (vx::rect{142, 108, 2304, 1148}));
    for (vx::control* child : surface.controls())
        EXPECT_EQ(child->width(), 2304) << child->name().toStdString();

    // The palette's rows are lower than its buttons: they overlap, the first reaches above the top.
    const auto palette = panel.uo_1.buttons();
    EXPECT_EQ(palette[0]->geometry(), (vx::rect{20, -14, 101, 88}));
    for (int row = 2; row <= qor_panel_reportdesign_dwobject::button_count; ++row)
        EXPECT_EQ(palette[static_cast<std::size_t>(row) - 1]->y(), 57 * (row - 1) - 15);
    // Where two overlap, the lower row's button lies in front.
    const QWidget* column = vx::test::find("uo_1");
    EXPECT_EQ(column->childAt(vx::x_to_pixels(70), vx::y_to_pixels(60))->objectName(), "pb_3");
    for (const qor_picturebutton* button : palette)
        EXPECT_TRUE(button->bring_to_top());
    EXPECT_FALSE(panel.uo_3.pb_1.bring_to_top());
    panel.uo_1.set_size(155, 2056);
    for (int row = 1; row <= qor_panel_reportdesign_dwobject::button_count; ++row)
        EXPECT_EQ(palette[static_cast<std::size_t>(row) - 1]->geometry(),
                  (vx::rect{27, 7 + 93 * (row - 1), 101, 88}));
    panel.uo_1.set_size(99, 2056);
    EXPECT_EQ(palette[0]->x(), -1);

    // The toolbar never moves its controls, whatever its size.
    size_client(window, {1184, 600});
    EXPECT_EQ(panel.uo_3.geometry(), (vx::rect{142, 0, 1042, 108}));
    const std::vector<std::pair<vx::control*, vx::rect>> toolbar{
        {&panel.uo_3.sle_1, {0, 4, 457, 80}},     {&panel.uo_3.ddlb_1, {466, 4, 603, 80}},
        {&panel.uo_3.ddlb_2, {1074, 4, 329, 80}}, {&panel.uo_3.pb_6, {1417, 4, 101, 88}},
        {&panel.uo_3.pb_5, {1531, 4, 101, 88}},   {&panel.uo_3.pb_4, {1646, 4, 101, 88}},
        {&panel.uo_3.pb_1, {1760, 4, 101, 88}},   {&panel.uo_3.pb_2, {1874, 4, 101, 88}},
        {&panel.uo_3.pb_3, {1989, 4, 101, 88}},
    };
    for (const auto& [control, place] : toolbar)
        EXPECT_EQ(control->geometry(), place) << control->name().toStdString();
}

TEST_F(report_designer, palette_and_toolbar_show_a_picture_of_their_own_on_every_button)
{
    const QList<QPushButton*> palette = buttons_of("uo_1");
    const QList<QPushButton*> fonts = buttons_of("uo_3");
    ASSERT_EQ(palette.size(), 22);
    ASSERT_EQ(fonts.size(), 6);
    std::vector<QImage> pictures;
    for (QPushButton* button : palette + fonts) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->text(), "");
        ASSERT_FALSE(button->icon().isNull());
        const QImage picture = button->icon().pixmap(24, 24).toImage();
        for (const QImage& other : pictures)
            EXPECT_NE(picture, other);
        pictures.push_back(picture);
    }
    screenshot(*vx::test::find("designpanel"), "report_designer");
}

TEST_F(report_designer, a_press_drags_the_first_eight_palette_buttons_and_no_other)
{
    panel.uo_1.set_size(155, 2056);
    QStringList dragged;
    vx::watch_drags([&](vx::control& source) { dragged << source.name(); });
    for (QPushButton* button : buttons_of("uo_1")) {
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
    }
    for (QPushButton* button : buttons_of("uo_3"))
        QTest::mouseClick(button, Qt::LeftButton);
    vx::watch_drags({});
    dragged.sort();
    EXPECT_EQ(dragged, (QStringList{"pb_1", "pb_2", "pb_3", "pb_4", "pb_5", "pb_6", "pb_7", "pb_8"}));
}

TEST_F(report_designer, band_bars_move_where_the_mouse_drags_them_and_the_bands_below_follow)
{
    size_client(window, {2446, 1256});
    EXPECT_EQ(bar_tops(), (bands{0, 64, 128, 192}));
    EXPECT_EQ(area_tops(), (bands{0, 64, 128, 192}));
    EXPECT_EQ(area_heights(), (bands{0, 0, 0, 0}));
    struct drag {
        const char* bar;
        int pressed; ///< pixels below the bar's top
        int released;
        bands bars;
        bands areas;
        bands heights;
    };
    // Bars are 68 high and 64 apart: each overlaps the one above it by 4, and keeps that.
    const std::vector<drag> drags{
        {"xijie", 5, 13, {0, 96, 160, 224}, {0, 64, 164, 228}, {0, 28, 0, 0}},
        // Released above the bar: its top comes to where the button came up.
        {"xijie", 5, -5, {0, 76, 140, 204}, {0, 64, 144, 208}, {0, 8, 0, 0}},
        {"biaotou", 4, 30, {104, 180, 244, 308}, {0, 172, 248, 312}, {104, 8, 0, 0}},
        // Far above: it stops on the lower edge of the bar above it, here 4 down.
        {"zhaiyao", 10, -100, {104, 180, 248, 312}, {0, 172, 248, 316}, {104, 8, 0, 0}},
        // The footer moves alone, however far down.
        {"yejiao", 2, 200, {104, 180, 248, 1104}, {0, 172, 248, 316}, {104, 8, 0, 788}},
        // The header stops at the top of the surface.
        {"biaotou", 3, -200, {0, 76, 144, 1000}, {0, 68, 144, 212}, {0, 8, 0, 788}},
    };
    for (const drag& each : drags) {
        SCOPED_TRACE(each.bar);
        QWidget* bar = vx::test::find(each.bar);
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(20, each.pressed));
        QTest::mouseMove(bar, QPoint(20, each.released));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(20, each.released));
        EXPECT_EQ(bar_tops(), each.bars);
        EXPECT_EQ(area_tops(), each.areas);
        EXPECT_EQ(area_heights(), each.heights);
    }
    screenshot(*vx::test::find("designpanel"), "report_designer_dragged");

    // Resizing keeps every band where it was dragged.
    size_client(window, {2976, 1400});
    EXPECT_EQ(bar_tops(), (bands{0, 76, 144, 1000}));
    EXPECT_EQ(area_heights(), (bands{0, 8, 0, 788}));
    for (vx::control* child : surface.controls())
        EXPECT_EQ((std::pair{child->x(), child->width()}), (std::pair{0, 2834}))
            << child->name().toStdString();
}

TEST_F(report_designer, the_scroll_bars_move_the_bands_and_the_bars_stay_at_the_left_edge)
{
    size_client(window, {2446, 1256});
    auto* across = vx::test::find<QScrollBar>("designpanel_hscroll");
    auto* down = vx::test::find<QScrollBar>("designpanel_vscroll");
    ASSERT_TRUE(across && down);
    // The bands are as wide as the surface, whose right edge lies under the vertical bar; they end
    // far above its foot.
    const int across_limit = surface.horizontal_scroll_limit();
    EXPECT_GT(across_limit, 0);
    EXPECT_EQ(surface.vertical_scroll_limit(), 0);
    EXPECT_FALSE(down->isEnabled());

    // The right arrow: the band areas move left, the bars come back to the left edge.
    QTest::mouseClick(across, Qt::LeftButton, {}, QPoint(across->width() - 4, across->height() / 2));
    const int scrolled = std::min(100, across_limit);
    EXPECT_EQ(surface.horizontal_scroll_position(), scrolled);
    for (qor_panel* area :
         {&surface.biaotoupanel, &surface.xijiepanel, &surface.zhaiyaopanel, &surface.yejiaopanel})
        EXPECT_EQ(area->x(), -scrolled) << area->name().toStdString();
    for (vx::control* bar : {&surface.biaotou, &surface.xijie, &surface.zhaiyao, &surface.yejiao})
        EXPECT_EQ(bar->x(), 0) << bar->name().toStdString();
    EXPECT_EQ(bar_tops(), (bands{0, 64, 128, 192}));

    // A footer dragged far down can be scrolled to: a click in the track goes down a page.
    QWidget* footer = vx::test::find("yejiao");
    QTest::mousePress(footer, Qt::LeftButton, {}, QPoint(20, 2));
    QTest::mouseRelease(footer, Qt::LeftButton, {}, QPoint(20, 600));
    const bands dragged = bar_tops();
    const int down_limit = surface.vertical_scroll_limit();
    EXPECT_GT(down_limit, 1000);
    EXPECT_TRUE(down->isEnabled());
    QTest::mouseClick(down, Qt::LeftButton, {}, QPoint(down->width() / 2, down->height() - 24));
    EXPECT_EQ(surface.vertical_scroll_position(), 1000);
    EXPECT_EQ(bar_tops(),
              (bands{dragged[0] - 1000, dragged[1] - 1000, dragged[2] - 1000, dragged[3] - 1000}));
    EXPECT_EQ(surface.yejiao.x(), 0);
    screenshot(*vx::test::find("designpanel"), "report_designer_scrolled");

    // The wheel over the bands turns the vertical bar back to the top.
    QWidget* bands_shown = down->parentWidget();
    const QPoint inside = bands_shown->rect().center();
    for (int turn = 0; turn < 20; ++turn) {
        QWheelEvent wheel(inside, bands_shown->mapToGlobal(inside), {}, {0, 120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bands_shown, &wheel);
    }
    EXPECT_EQ(surface.vertical_scroll_position(), 0);
    EXPECT_EQ(bar_tops(), dragged);
}

TEST_F(report_designer, what_is_done_in_it_stays_in_its_control_and_nothing_is_kept)
{
    QWidget* bar = vx::test::find("xijie");
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(20, 2));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(20, 40));
    const bands dragged = bar_tops();
    ASSERT_NE(dragged, (bands{0, 64, 128, 192}));

    vx::test::wait_until_active(window);
    vx::test::click(vx::test::find("sle_1"));
    vx::test::type("宋体");
    EXPECT_EQ(vx::test::find<QLineEdit>("sle_1")->text(), "none宋体");
    // A press on a drawing object drags it; it is dropped at once.
    vx::watch_drags([](vx::control&) {});
    for (QPushButton* button : buttons_of("uo_1") + buttons_of("uo_3"))
        vx::test::click(button);
    vx::watch_drags({});
    EXPECT_EQ(vx::test::find<QComboBox>("ddlb_1")->count(), 0);
    EXPECT_EQ(vx::test::find<QComboBox>("ddlb_2")->count(), 0);
    EXPECT_EQ(bar_tops(), dragged);

    // A designer opened afresh starts from its first bands.
    vx::close_window(window);
    vx::test::settle();
    qor_panel_reportdesign_designpanel& fresh = open_designer().designpanel().designpanel;
    EXPECT_EQ((bands{fresh.biaotou.y(), fresh.xijie.y(), fresh.zhaiyao.y(), fresh.yejiao.y()}),
              (bands{0, 64, 128, 192}));
    EXPECT_EQ(fresh.mypos, 0);
}

} // namespace
