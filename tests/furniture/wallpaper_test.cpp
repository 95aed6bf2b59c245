// The wallpaper behind the main frame's sheets: where its copies go in each mode, what it draws
// without a picture, and what the client area shows on screen when drawn, resized and uncovered.

#include "furniture/uo_wallpaper.h"
#include "furniture/wallpaper_canvas.h"
#include "furniture/wallpaper_client.h"
#include "furniture/wallpaper_file.h"
#include "runtime/core/geometry.h"
#include "runtime/ui/painter.h"
#include "runtime/ui/window.h"
#include "runtime/ui/window_registry.h"
#include "tests/furniture/working_folder.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cmath>
#include <vector>

namespace {

// Keeps the copies of a picture that a paint makes, in order.
class copies : public vx::painter {
public:
    // The drawing calls do nothing and the sizes are empty; picture() alone leaves a trace, so a
    // test sees where each copy would go without a screen.
    vx::extent size() const override { return {}; }
    void fill(vx::rect, vx::colour) override {}
    void frame(vx::rect, vx::colour, int) override {}
    void line(int, int, int, int, vx::colour, int) override {}
    void ellipse(vx::rect, vx::colour, vx::colour) override {}
    void pie(vx::rect, double, double, vx::colour, vx::colour) override {}
    void polygon(const std::vector<std::pair<int, int>>&, vx::colour, vx::colour) override {}
    void text(vx::rect, const QString&, const vx::font&, vx::colour, vx::alignment) override {}
    vx::extent text_size(const QString&, const vx::font&) const override { return {}; }
    void picture(vx::rect area, const QString&) override { made.push_back(area); }
    vx::extent picture_size(const QString&) const override { return {}; }

    std::vector<vx::rect> made;
};

// Draws straight into the recorder, past the window and its paint events, so the result depends on
// the wallpaper's state at this moment and not on when the screen is refreshed.
std::vector<vx::rect> painted_by(const uo_wallpaper& painter)
{
    copies on;
    painter.draw(on);
    return on.made;
}

class frame : public vx::window {
public:
    frame()
        : window({.type = vx::window_type::mdi_frame,
                  .title = "壁纸",
                  .place = {0, 0, 4400, 2900},
                  .resizable = true})
    {
    }

    /// Gives the client area a size in pixels.
    void show_client(int width, int height)
    {
        // Across, a pixel is 32/7 units: 800 pixels give 3657.1, rounded to 3657. Down, it is 4
        // units, which needs no rounding. The width is converted back and checked, because the
        // copies expected are exact to the pixel.
        const int units = static_cast<int>(std::lround(width * 32.0 / 7));
        ASSERT_EQ(vx::x_to_pixels(units), width);
        client.set_size(units, height * 4);
    }

    wallpaper_client client{*this, "mdi_1"};
};

// Something to cover the client area with, so that a test can close it and look at what lies
// beneath.
class sheet : public vx::window {
public:
    sheet() : window({.type = vx::window_type::sheet, .title = "收费", .place = {0, 0, 1800, 1200}}) {}
};

void write_bitmap(const QString& name, int width, int height)
{
    // One flat colour is enough, as the tests that use these files look at sizes and places and
    // not at the pixels.
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(name, "BMP"));
}

class wallpaper : public in_working_folder {
protected:
    // The base class comes first, so the working folder is in place before the window opens.
    // Binding alone prepares nothing: each test writes its back.bmp and then calls
    // setwallpaper(true).
    wallpaper() : shown(*vx::open_window<frame>()) { back.setwindow(shown.client); }

    std::vector<vx::rect> painted() const { return painted_by(back); }

    QImage screen() const
    {
        // Settles before the grab, so that a resize or a closed sheet shows in the picture. RGB32
        // makes the pixels comparable with those of a picture converted in the same way.
        vx::test::settle();
        return vx::test::find<QMdiArea>("mdi_1")->viewport()->grab().toImage().convertToFormat(
            QImage::Format_RGB32);
    }

    frame& shown;
    uo_wallpaper back;
};

struct layout_case {
    std::int16_t fx;
    vx::extent bitmap;
    vx::extent client;
    std::size_t count;
    vx::rect first;
    vx::rect last;
};

TEST_F(wallpaper, lays_its_copies_out_by_mode)
{
    // Tiling takes client / bitmap + 1 copies each way, in whole numbers: 800 / 100 + 1 = 9 by 600
    // / 100 + 1 = 7 makes 63. Centring halves the difference and drops the fraction towards zero:
    // (800 - 301) / 2 = 249 and (800 - 901) / 2 = -50. Mode 3 is none of the three and draws
    // nothing, while a client area of no size still gets one stretched copy, an empty one.
    const layout_case cases[] = {
        // 9 columns and 7 rows, the last of each just beyond the client area.
        {wallpaper_mode::tile, {100, 100}, {800, 600}, 63, {0, 0, 100, 100}, {800, 600, 100, 100}},
        // The ninth column shows 50 pixels.
        {wallpaper_mode::tile, {100, 100}, {850, 600}, 63, {0, 0, 100, 100}, {800, 600, 100, 100}},
        {wallpaper_mode::tile, {1000, 700}, {800, 600}, 1, {0, 0, 1000, 700}, {0, 0, 1000, 700}},
        {wallpaper_mode::centre, {301, 100}, {800, 600}, 1, {249, 250, 301, 100}, {249, 250, 301, 100}},
        // Larger than the client area: cut on both sides.
        {wallpaper_mode::centre, {901, 101}, {800, 600}, 1, {-50, 249, 901, 101}, {-50, 249, 901, 101}},
        {wallpaper_mode::stretch, {320, 240}, {800, 600}, 1, {0, 0, 800, 600}, {0, 0, 800, 600}},
        {wallpaper_mode::stretch, {320, 240}, {0, 0}, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {3, {320, 240}, {800, 600}, 0, {}, {}},
    };
    for (const layout_case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.fx << ", bitmap " << c.bitmap.width << "×" << c.bitmap.height
                     << ", client " << c.client.width << "×" << c.client.height);
        // The file has to be there before setwallpaper(true), which reads it. The mode and the
        // client area's size are set after that and still count, as the layout is worked out at
        // the paint.
        write_bitmap("back.bmp", c.bitmap.width, c.bitmap.height);
        back.setwallpaper(true);
        back.fx = c.fx;
        shown.show_client(c.client.width, c.client.height);
        const std::vector<vx::rect> made = painted();
        ASSERT_EQ(made.size(), c.count);
        // With no copies there is no front() or back() to ask for.
        if (c.count > 0) {
            EXPECT_EQ(made.front(), c.first);
            EXPECT_EQ(made.back(), c.last);
        }
        // Released, so that the next case reads its own bitmap and not this one again.
        back.setwallpaper(false);
    }
}

TEST_F(wallpaper, tiles_row_by_row_from_the_top_left)
{
    write_bitmap("back.bmp", 100, 100);
    back.setwallpaper(true);
    back.fx = wallpaper_mode::tile;
    shown.show_client(850, 150);
    const std::vector<vx::rect> made = painted();
    ASSERT_EQ(made.size(), 18u);
    // 850 / 100 + 1 = 9 columns and 150 / 100 + 1 = 2 rows make the 18. Copy k = 10 is column 10 %
    // 9 = 1 of row 10 / 9 = 1, so it lies at 100, 100.
    for (std::size_t k = 0; k < made.size(); ++k)
        EXPECT_EQ(made[k],
                  (vx::rect{static_cast<int>(k % 9) * 100, static_cast<int>(k / 9) * 100, 100, 100}));
}

TEST_F(wallpaper, reads_the_client_areas_size_afresh_at_every_paint)
{
    write_bitmap("back.bmp", 320, 240);
    back.setwallpaper(true);
    // No mode is set here, and the one copy expected has the size of the client area: a new
    // wallpaper stretches.
    shown.show_client(800, 600);
    EXPECT_EQ(painted().front(), (vx::rect{0, 0, 800, 600}));
    shown.show_client(1000, 500);
    EXPECT_EQ(painted().front(), (vx::rect{0, 0, 1000, 500}));
}

TEST_F(wallpaper, without_a_bitmap_draws_nothing_and_says_nothing)
{
    // Three ways of having no bitmap follow: not prepared yet, prepared without a file, and
    // prepared with a file that cannot be read as one.
    shown.show_client(800, 600);
    EXPECT_TRUE(painted().empty()) << "before preparation";

    back.setwallpaper(true);
    EXPECT_FALSE(back.prepared()) << "no back.bmp at all";
    EXPECT_TRUE(painted().empty());

    QFile text("back.bmp");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // It starts with "BM", as a real bitmap does, so a look at the first two bytes is not enough
    // to turn it down.
    text.write("BM this is no bitmap");
    text.close();
    for (std::int16_t mode : {wallpaper_mode::tile, wallpaper_mode::centre, wallpaper_mode::stretch}) {
        back.fx = mode;
        back.setwallpaper(true);
        EXPECT_FALSE(back.prepared());
        EXPECT_TRUE(painted().empty());
        // Asked to paint with nothing prepared, it has to return quietly; a crash or a message
        // would break the test here.
        back.ue_paint();
    }
    // A release after preparations that all failed is allowed, and leaves the bitmap's description
    // as a new one's.
    back.setwallpaper(false);
    EXPECT_EQ(back.sbitmap(), stru_bitmap{});
}

TEST_F(wallpaper, is_read_once_when_prepared_and_forgotten_when_released)
{
    write_bitmap("back.bmp", 320, 240);
    back.setwallpaper(true);
    EXPECT_EQ(back.bz(), "mdi");
    EXPECT_EQ(back.sbitmap().bmwidth, 320);
    EXPECT_EQ(back.sbitmap().bmheight, 240);

    write_bitmap("back.bmp", 100, 50);
    shown.show_client(800, 600);
    back.fx = wallpaper_mode::centre;
    // The size of the first file still counts: (800 - 320) / 2 = 240 and (600 - 240) / 2 = 180.
    EXPECT_EQ(painted().front(), (vx::rect{240, 180, 320, 240})) << "a file replaced later is not shown";

    back.setwallpaper(false);
    EXPECT_FALSE(back.prepared());
    EXPECT_TRUE(painted().empty());
    // A second release in a row must do no harm, nor stop the next preparation.
    back.setwallpaper(false);
    back.setwallpaper(true);
    // Now the second file counts: (800 - 100) / 2 = 350 and (600 - 50) / 2 = 275.
    EXPECT_EQ(painted().front(), (vx::rect{350, 275, 100, 50})) << "prepared again, it reads the file again";
}

TEST_F(wallpaper, bound_anew_after_preparation_reads_the_new_targets_size_and_draws_where_it_was_prepared)
{
    write_bitmap("back.bmp", 320, 240);
    shown.show_client(800, 600);
    back.setwallpaper(true);
    wallpaper_canvas panel(shown, "uo_1");
    // 400 by 300 pixels, unlike the client area's 800 by 600, so the copy's size tells which of
    // the two was measured.
    panel.set_size(vx::x_to_units(400), 300 * 4);
    back.setwindow(panel);
    EXPECT_EQ(back.bz(), "uob");
    // Binding and preparation are separate: the size comes from the target bound last, while
    // prepared_on() stays with the one that was bound when setwallpaper(true) ran.
    EXPECT_EQ(back.prepared_on(), &shown.client);
    EXPECT_EQ(painted().front(), (vx::rect{0, 0, 400, 300}));
    back.setwindow(shown.client);
    EXPECT_EQ(back.bz(), "mdi");
    EXPECT_EQ(painted().front(), (vx::rect{0, 0, 800, 600}));
}

TEST_F(wallpaper, outlives_its_client_area_harmlessly)
{
    write_bitmap("back.bmp", 320, 240);
    auto client = std::make_unique<wallpaper_client>(shown, "mdi_2");
    uo_wallpaper other;
    other.setwindow(*client);
    other.setwallpaper(true);
    ASSERT_TRUE(other.prepared());
    // The client area goes while the wallpaper is prepared on it. From here on prepared() has to
    // be false and both ways of painting have to do nothing, instead of reaching for an object
    // that is gone.
    client.reset();
    EXPECT_FALSE(other.prepared());
    EXPECT_TRUE(painted_by(other).empty());
    other.ue_paint();
}

// On screen, with the desk's own wallpaper as the first start puts it into the working folder.
class wallpaper_on_screen : public wallpaper {
protected:
    // The picture to compare with comes from the resource, not from the copy in the working
    // folder. A constructor cannot use ASSERT, hence the EXPECT. The file is provided here so that
    // each test can prepare at once.
    wallpaper_on_screen() : picture(":/pictures/back.bmp")
    {
        EXPECT_TRUE(provide_wallpaper_file());
        picture = picture.convertToFormat(QImage::Format_RGB32);
    }

    QImage picture;
};

TEST_F(wallpaper_on_screen, tiles_the_picture_pixel_for_pixel)
{
    back.fx = wallpaper_mode::tile;
    back.setwallpaper(true);
    shown.show_client(700, 500);
    back.ue_paint();
    const QImage seen = screen();
    ASSERT_EQ(seen.size(), QSize(700, 500));
    // Samples every 7th row and 11th column, 72 by 64 points instead of all 350,000. ASSERT stops
    // at the first wrong pixel, which would otherwise be followed by thousands.
    for (int y = 0; y < seen.height(); y += 7)
        for (int x = 0; x < seen.width(); x += 11)
            ASSERT_EQ(seen.pixel(x, y), picture.pixel(x % picture.width(), y % picture.height()))
                << "at " << x << "," << y;
}

TEST_F(wallpaper_on_screen, centres_the_picture_on_the_workspace)
{
    back.fx = wallpaper_mode::centre;
    back.setwallpaper(true);
    shown.show_client(700, 500);
    const QImage seen = screen();
    // The same halving as in the layout table. The pixels looked at below have to exist, so the
    // picture must be narrower than 700 pixels, leave the corners free and measure at least 101 by
    // 51.
    const int left = (700 - picture.width()) / 2;
    const int top = (500 - picture.height()) / 2;
    EXPECT_EQ(seen.pixel(left, top), picture.pixel(0, 0));
    EXPECT_EQ(seen.pixel(left + 100, top + 50), picture.pixel(100, 50));
    EXPECT_EQ(seen.pixel(left + picture.width() - 1, top + picture.height() - 1),
              picture.pixel(picture.width() - 1, picture.height() - 1));
    // The corner lies outside the picture and gives the colour of the bare workspace; the pixels
    // just left and right of the picture must have it too, so the picture is neither repeated nor
    // widened.
    const QRgb workspace = seen.pixel(0, 0);
    EXPECT_EQ(seen.pixel(left - 1, top), workspace);
    EXPECT_EQ(seen.pixel(left + picture.width(), top), workspace);
    EXPECT_EQ(seen.pixel(699, 499), workspace);
}

// Stretched: every edge of the client area shows the picture's edge, whatever the size.
void expect_stretched(const QImage& seen, const QImage& picture)
{
    // Scaling blends neighbouring pixels, so each channel may differ by up to 15 of 255.
    const auto close_to = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < 16 && std::abs(qGreen(a) - qGreen(b)) < 16 &&
               std::abs(qBlue(a) - qBlue(b)) < 16;
    };
    // The last pixel has the index size - 1; at 640 by 480 the corners are 0 and 639, 0 and 479.
    const int w = seen.width() - 1;
    const int h = seen.height() - 1;
    const int pw = picture.width() - 1;
    const int ph = picture.height() - 1;
    EXPECT_TRUE(close_to(seen.pixel(0, 0), picture.pixel(0, 0)));
    EXPECT_TRUE(close_to(seen.pixel(w, 0), picture.pixel(pw, 0)));
    EXPECT_TRUE(close_to(seen.pixel(0, h), picture.pixel(0, ph)));
    EXPECT_TRUE(close_to(seen.pixel(w, h), picture.pixel(pw, ph)));
    EXPECT_TRUE(close_to(seen.pixel(w / 2, h / 2), picture.pixel(pw / 2, ph / 2)));
    // A point off the centre, which shows a picture that is placed right at corners and middle but
    // scaled unevenly between: at 640 by 480 it is 159, 359.
    EXPECT_TRUE(close_to(seen.pixel(w / 4, h * 3 / 4), picture.pixel(pw / 4, ph * 3 / 4)));
}

TEST_F(wallpaper_on_screen, stretches_over_the_whole_client_area_and_follows_a_resize)
{
    back.setwallpaper(true);
    // Prepared once, before the loop, so the later sizes are reached by resizing alone. The three
    // differ in proportion, which shows that the picture is not held to its own.
    for (const vx::extent size : {vx::extent{640, 480}, vx::extent{1000, 350}, vx::extent{300, 600}}) {
        SCOPED_TRACE(testing::Message() << size.width << "×" << size.height);
        shown.show_client(size.width, size.height);
        const QImage seen = screen();
        ASSERT_EQ(seen.size(), QSize(size.width, size.height));
        expect_stretched(seen, picture);
    }
}

TEST_F(wallpaper_on_screen, shows_again_where_a_closed_sheet_lay)
{
    back.setwallpaper(true);
    shown.show_client(800, 600);
    vx::window* covering = vx::open_sheet<sheet>(shown);
    ASSERT_NE(covering, nullptr);
    // The sheet should really have been on screen before it closes, or nothing would have been
    // covered.
    vx::test::settle();
    ASSERT_TRUE(vx::close_window(*covering));
    expect_stretched(screen(), picture);
}

TEST_F(wallpaper_on_screen, lies_beneath_a_panels_controls)
{
    // The panel is a local and goes before the wallpaper, a member of the fixture, does; this
    // leans on the wallpaper outliving its target.
    wallpaper_canvas panel(shown, "uo_1");
    panel.set_size(vx::x_to_units(300), 200 * 4);
    back.setwindow(panel);
    back.setwallpaper(true);
    expect_stretched(vx::test::find<QWidget>("uo_1")->grab().toImage().convertToFormat(QImage::Format_RGB32),
                     picture);
}

TEST_F(wallpaper_on_screen, is_drawn_at_once_when_asked)
{
    struct counting_client : wallpaper_client {
        using wallpaper_client::wallpaper_client;
        // The inherited paint runs first, so that the client area draws as usual and is counted
        // besides.
        void paint(vx::painter& on) override
        {
            wallpaper_client::paint(on);
            ++paints;
        }
        int paints = 0;
    } counted(shown, "mdi_2");
    counted.set_size(vx::x_to_units(200), 400);
    // Paints due from the creation and the resize are to be over before the count is read.
    vx::test::settle();
    back.setwindow(counted);
    back.setwallpaper(true);
    const int before = counted.paints;
    // No event loop runs between the two readings, so the one paint more has to happen inside the
    // call. A repaint merely scheduled for later would leave the count as it was.
    back.ue_paint();
    EXPECT_EQ(counted.paints, before + 1);
}

} // namespace
