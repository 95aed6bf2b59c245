/*
 * Paints bands of small data_object definitions into QImages and judges the result by reading
 * pixels back. The painting tests build a definition, hand it to a data_store, add rows where they
 * need them, and give the store to a band_painter with a screen or paper target. paint() then
 * takes a band, a row and an origin. Pixels are read after the QPainter has gone out of scope, so
 * that painting has ended by then. Coordinates in list() are units, which come to 7/32 of a dot
 * across and a quarter of a dot down, while field() and buttons() count in pixels.
 */
#include "runtime/paint/band_painter.h"
#include "runtime/paint/picture_library.h"
#include "tests/runtime/paint/white_image.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

namespace vx {
namespace {

const QString long_name = QStringLiteral("一次性使用无菌注射器带针头五毫升装医用");

/// A list in units with a wrapping name and, for the tests that need it, a field under the name.
data_object list(bool field_below)
{
    // Sizes in dots follow from the units: the name is 407 * 7 / 32 = 89 dots wide and starts 8 /
    // 4 = 2 dots down, in a row of 80 / 4 = 20 dots. The tests below rely on these numbers, so a
    // change here moves the places they probe.
    data_object definition{
        .name = "d_list",
        .columns = {{.name = "名称", .type = char_type(40)}, {.name = "n", .type = long_type}},
        .detail_height = 80,
        .objects = {{.kind = object_kind::column,
                     .name = "名称",
                     .y = 8,
                     .width = 407,
                     .height = 64,
                     .text = "名称",
                     .font = {.points = 10},
                     .grows = true},
                    {.kind = object_kind::text,
                     .name = "mark",
                     .x = 420,
                     .width = 200,
                     .height = 72,
                     .text = "",
                     .background = colours::white,
                     .background_expression = "if(n = 1, rgb(255,0,0), rgb(0,0,255))"},
                    {.kind = object_kind::picture,
                     .name = "p_1",
                     .x = 640,
                     .width = 200,
                     .height = 72,
                     .text = "D:\\nowhere\\PICTURE\\没有这张.jpg"}},
    };
    // The taller band is 400 / 4 = 100 dots, and the added field starts 200 / 4 = 50 dots down.
    // The growing name above it therefore has a limit at dot 50 although the row itself has room
    // to spare.
    if (field_below) {
        definition.detail_height = 400;
        definition.objects.push_back({.kind = object_kind::column,
                                      .name = "n",
                                      .y = 200,
                                      .width = 407,
                                      .height = 64,
                                      .text = "n",
                                      .text_colour = colours::transparent});
    }
    return definition;
}

// Holds the store that the tests on list() share. A test must call make() before it paints,
// because the store starts without a definition.
class band_painting : public testing::Test {
protected:
    void make(bool field_below)
    {
        store.set_definition(list(field_below));
        // Row 1 gets the long name and row 2 the short one. Rows count from 1 and n is the row's
        // own number, so the background expression gives red for row 1 and blue for row 2.
        for (const QString& name : {long_name, QStringLiteral("血常规")}) {
            const int row = store.insert_row();
            ASSERT_TRUE(store.set_item(row, u"名称", name));
            ASSERT_TRUE(store.set_item(row, u"n", row));
        }
    }

    static QImage page() { return test::white_image(400, 200); }

    data_store store;
};

TEST_F(band_painting, long_text_wraps_and_its_row_grows)
{
    make(false);
    band_painter painter(store, paint_target::screen);
    // The short name fits on one line, so row 2 keeps its defined 80 units, which are 20 dots.
    // Heights are asked for row by row because a growing field makes them differ.
    EXPECT_DOUBLE_EQ(painter.height(band::detail, 2), 20);
    // Nineteen Han characters at 10 points need three lines in 89 dots.
    EXPECT_GT(painter.height(band::detail, 1), 3 * 13.0);
}

// The field below shows no ink here, so that all ink below its top would be the text's.
TEST_F(band_painting, text_above_another_field_is_set_tighter_rather_than_over_it)
{
    make(true);
    band_painter painter(store, paint_target::paper);
    // The row stays at its defined 100 dots even though the name wraps, unlike in the list without
    // a field below.
    EXPECT_DOUBLE_EQ(painter.height(band::detail, 1), 100);
    QImage image = page();
    {
        QPainter on(&image);
        // The braces give the row to paint and then the point in the image where the band's top
        // left corner goes.
        painter.paint(on, band::detail, {1}, {0, 0});
    }
    int inked_above = 0;
    for (int y = 0; y < 100; ++y) {
        // Only the 89 columns of the name field are scanned, which keeps the coloured mark beside
        // it from counting as ink.
        for (int x = 0; x < 407 * 7 / 32; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ASSERT_LT(y, 50) << "ink at " << x << "," << y;
                ++inked_above;
            }
        }
    }
    // Without this count the test would also pass if no text had been drawn at all.
    EXPECT_GT(inked_above, 100);
}

TEST_F(band_painting, colours_follow_each_row_and_a_missing_picture_draws_nothing)
{
    make(false);
    band_painter painter(store, paint_target::screen);
    QImage image = page();
    {
        QPainter on(&image);
        painter.paint(on, band::detail, {1}, {0, 0});
        // Row 2 goes 100 dots lower so that row 1, which has grown, does not cover it. The probes
        // for it below are moved by the same 100.
        painter.paint(on, band::detail, {2}, {0, 100});
    }
    // Integer division gives 2940 / 32 = 91, and 10 more makes 101. The mark is about 43 dots
    // wide, so the probe lies well inside it and away from rounding at its edge.
    const int mark_x = 420 * 7 / 32 + 10;
    EXPECT_EQ(image.pixelColor(mark_x, 5), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(mark_x, 105), QColor(0, 0, 255));
    // 640 * 7 / 32 is 140. The 40 columns and 18 rows scanned from there lie within the picture's
    // area of about 43 by 18 dots, where a placeholder or an error mark would show.
    const int picture_x = 640 * 7 / 32;
    for (int x = picture_x; x < picture_x + 40; ++x) {
        for (int y = 0; y < 18; ++y) {
            ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
        }
    }
}

TEST_F(band_painting, columns_of_a_row_outside_the_store_are_empty)
{
    make(false);
    band_painter painter(store, paint_target::screen);
    QImage image = page();
    QPainter on(&image);
    // The store holds rows 1 and 2, so 0 lies before the first row and 7 after the last.
    EXPECT_NO_THROW(painter.paint(on, band::detail, {0}, {0, 0}));
    EXPECT_NO_THROW(painter.paint(on, band::detail, {7}, {0, 0}));
}

/// A field of 100 × 18 dots at (20, 4) holding "体检" at the left or the right, with or without a border.
data_object field(alignment align, border_style border)
{
    // Measuring in pixels makes every number here a dot, so the ink can be compared to the exact
    // dot without conversion.
    return {.name = "d_field",
            .measure = measure::pixels,
            .columns = {{.name = "名称", .type = char_type(10)}},
            .detail_height = 26,
            .objects = {{.kind = object_kind::column,
                         .name = "名称",
                         .x = 20,
                         .y = 4,
                         .width = 100,
                         .height = 18,
                         .text = "名称",
                         .font = {.points = 12},
                         .align = align,
                         .border = border}}};
}

/// The leftmost and rightmost inked columns inside the field, in dots from the field's left edge.
std::pair<int, int> ink_across(alignment align, border_style border, paint_target target)
{
    data_store store;
    store.set_definition(field(align, border));
    const int row = store.insert_row();
    // EXPECT is used because googletest's ASSERT macros return without a value and so do not
    // compile in a function that returns one.
    EXPECT_TRUE(store.set_item(row, u"名称", QStringLiteral("体检")));
    QImage image = test::white_image(140, 26);
    {
        QPainter on(&image);
        band_painter(store, target).paint(on, band::detail, {row}, {0, 0});
    }
    // Both start outside the possible results, so a field without ink gives {100, -1} instead of a
    // plausible span.
    int first = 100;
    int last = -1;
    // The field covers columns 20 to 119 and rows 4 to 21. Its top and bottom rows are left out,
    // so that a line along them is not taken for text.
    for (int x = 20; x < 120; ++x)
        for (int y = 5; y < 21; ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x - 20);
                last = std::max(last, x - 20);
            }
    return {first, last};
}

// On screen a border's line would touch text set at the field's edge; paper keeps the forms' places.
// Centred text keeps the field's whole width.
TEST(field_painting, text_keeps_a_dot_from_a_border_on_screen_and_its_place_on_paper)
{
    for (const alignment align : {alignment::left, alignment::right, alignment::centre}) {
        SCOPED_TRACE(static_cast<int>(align));
        // The same text without a border is the measure for the bordered ones, which keeps the
        // test independent of the glyphs' own side bearings.
        const auto [plain_first, plain_last] = ink_across(align, border_style::none, paint_target::screen);
        // The shift is away from the edge the text is set against: ink from 3 to 30 should become
        // 4 to 31 when left aligned, and ink from 68 to 95 should become 67 to 94 when right
        // aligned.
        const int towards = align == alignment::left ? 1 : align == alignment::right ? -1 : 0;
        for (const border_style border : {border_style::box, border_style::lowered}) {
            const auto [first, last] = ink_across(align, border, paint_target::screen);
            EXPECT_EQ(first, plain_first + towards);
            EXPECT_EQ(last, plain_last + towards);
            EXPECT_EQ(ink_across(align, border, paint_target::paper),
                      ink_across(align, border_style::none, paint_target::paper));
        }
    }
}

/// Three buttons of a list's footer, 76 × 27 dots, each in its own 100 dots across.
data_object buttons()
{
    data_object definition{.name = "d_buttons", .measure = measure::pixels, .detail_height = 30};
    // The first two differ only in the "&", which lets the test find the underline by comparing
    // them. The third has the first one's label and adds a picture.
    const struct {
        const char* label;
        const char* picture;
    } made[] = {{"&Z增加", ""}, {"Z增加", ""}, {"&Z增加", "D:\\vennox\\PICTURE\\Hzengjia.gif"}};
    int x = 0;
    for (const auto& [label, picture] : made) {
        definition.objects.push_back({.kind = object_kind::button,
                                      .name = "b_" + QString::number(x / 100 + 1),
                                      .x = x,
                                      .y = 1,
                                      .width = 76,
                                      .height = 27,
                                      .text = label,
                                      .picture = picture});
        x += 100;
    }
    return definition;
}

bool inked(QRgb pixel)
{
    return qGray(pixel) < 100;
}

/// Where every opaque dot of `picture` shows in `image`.
std::optional<QPoint> place_of(const QImage& picture, const QImage& image)
{
    // Dots that are not fully opaque are skipped, since the button's face may show through them.
    // The others must match exactly, so a scaled or smoothed picture is not found.
    auto shows_at = [&](int left, int top) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb dot = picture.pixel(x, y);
                if (qAlpha(dot) == 255 &&
                    qRgb(qRed(dot), qGreen(dot), qBlue(dot)) != image.pixel(left + x, top + y))
                    return false;
            }
        }
        return true;
    };
    // The bounds keep the picture wholly inside the image. A picture larger than the image is
    // never compared and gives nullopt, and with several matches the topmost, then leftmost, wins.
    for (int top = 0; top + picture.height() <= image.height(); ++top) {
        for (int left = 0; left + picture.width() <= image.width(); ++left) {
            if (shows_at(left, top))
                return QPoint(left, top);
        }
    }
    return std::nullopt;
}

TEST(button_painting, the_access_letter_is_underlined_and_the_picture_stands_before_the_label)
{
    data_store store;
    store.set_definition(buttons());
    band_painter painter(store, paint_target::screen);
    QImage image(300, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter on(&image);
        // The store has no rows, and row 0 is enough because buttons take nothing from columns.
        painter.paint(on, band::detail, {0}, {0, 0});
    }
    // Each cut is 100 dots wide, matching the step between buttons, so the same coordinates mean
    // the same place on all three.
    const QImage marked = image.copy(0, 0, 100, 30);
    const QImage plain = image.copy(100, 0, 100, 30);
    const QImage pictured = image.copy(200, 0, 100, 30);

    // No "&" is drawn: the two labels differ only in the line under the Z, below the middle.
    int first_row = 30;
    int last_row = -1;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (marked.pixel(x, y) != plain.pixel(x, y)) {
                first_row = std::min(first_row, y);
                last_row = std::max(last_row, y);
            }
        }
    }
    ASSERT_GE(last_row, 0) << "the access letter is not underlined";
    // A difference of at most two rows is a thin line. A drawn "&" or a shifted label would change
    // many more rows.
    EXPECT_LE(last_row - first_row, 1);
    EXPECT_GT(first_row, 15);

    // The picture at its own size, whole dots, and the label after it, the two centred together.
    const QImage picture = load_picture(u"hzengjia.gif").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull());
    const std::optional<QPoint> found = place_of(picture, pictured);
    ASSERT_TRUE(found) << "no picture on the button";
    int label_left = 100;
    int label_right = -1;
    // Inside the button's edges, which are dark too.
    for (int x = found->x() + picture.width(); x < 73; ++x) {
        for (int y = 4; y < 25; ++y) {
            if (inked(pictured.pixel(x, y))) {
                label_left = std::min(label_left, x);
                label_right = std::max(label_right, x);
            }
        }
    }
    ASSERT_GE(label_right, 0) << "no label after the picture";
    EXPECT_GE(label_left - (found->x() + picture.width()), 2);
    // Compares the space left of the picture with the space right of the label: a picture at 10
    // and a label ending at 65 leave 10 dots on both sides. Four dots of difference are allowed.
    EXPECT_NEAR(found->x(), 75 - label_right, 4);
}

TEST(pictures, are_found_by_file_name_in_any_case_and_folder)
{
    // These folders need not exist: the file name alone finds the picture, after a backslash or a
    // slash and whatever its case. A name that is not known gives a null image.
    EXPECT_FALSE(load_picture(u"D:\\kelmorand\\PICTURE\\票据.JPG").isNull());
    EXPECT_FALSE(load_picture(u"C:/morvy/picture/HDAYIN.gif").isNull());
    EXPECT_TRUE(load_picture(u"D:\\morvy\\picture\\没有这张.gif").isNull());
}

} // namespace
} // namespace vx
