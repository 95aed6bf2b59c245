// A line too long for its box is never cut through a character.

#include "runtime/paint/desk_fonts.h"
#include "runtime/paint/text_painting.h"
#include "tests/runtime/paint/white_image.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace vx {
namespace {

const QString long_name = QStringLiteral("阿卜杜热合曼·买买提");

QImage drawn(const QString& text, paint_target target, double width)
{
    QImage image = test::white_image(400, 40);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    draw_text(painter, text, desk_font({.points = 12}, target), QRectF(10, 11, width, 18), alignment::left,
              false, target);
    return image;
}

/// The columns from the first to the last that hold ink.
std::pair<int, int> inked_columns(const QImage& image)
{
    int first = image.width();
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 160) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// Paper sets the whole name smaller; a screen shows the characters that fit, each of them whole: what
// it shows is what a box wide enough shows of the name's first characters at the same tightness.
TEST(text_painting, a_line_too_long_for_its_box_is_never_cut_through_a_character)
{
    for (const double width : {43.0, 60.0, 75.0}) {
        SCOPED_TRACE(width);
        const auto [first, last] = inked_columns(drawn(long_name, paint_target::paper, width));
        EXPECT_GE(first, 10);
        EXPECT_LE(last, 10 + width);
        EXPECT_GT(last - first, width * 0.9) << "the whole name fills its box";

        const QImage screen = drawn(long_name, paint_target::screen, width);
        EXPECT_LE(inked_columns(screen).second, 10 + width);
        bool whole = false;
        for (int shown = 1; shown <= long_name.size() && !whole; ++shown) {
            const QString part = long_name.left(shown);
            const double natural = QFontMetricsF(desk_font({.points = 12}, paint_target::screen), &screen)
                                       .horizontalAdvance(part);
            // A box that sets the part exactly at three fifths of its width.
            whole = drawn(part, paint_target::screen, natural * 0.6) == screen;
        }
        EXPECT_TRUE(whole) << "the screen ends the name with a whole character";
    }
}

} // namespace
} // namespace vx
