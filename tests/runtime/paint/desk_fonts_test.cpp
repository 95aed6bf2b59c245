#include "runtime/paint/desk_fonts.h"
#include "runtime/paint/text_painting.h"
#include "tests/runtime/paint/white_image.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vx {
namespace {

// Cells are laid out for 宋体 at 12 points: Han 16 dots wide, ASCII 8, in an 18-dot row.
TEST(desk_fonts, song_keeps_its_cell_widths_on_screen_and_on_paper)
{
    for (const paint_target target : {paint_target::screen, paint_target::paper}) {
        const QFont song = desk_font({.points = 12}, target);
        const QFontMetricsF metrics(song, &measuring_device());
        EXPECT_NEAR(metrics.horizontalAdvance(QStringLiteral("收费")), 32, 0.5)
            << QFontInfo(song).family().toStdString();
        EXPECT_NEAR(metrics.horizontalAdvance(QStringLiteral("20240301")), 64, 1)
            << QFontInfo(song).family().toStdString();
    }
}

// Drawn into a row from dot 11 to 29 of a roomier image, every dot of ink lies within the row.
TEST(desk_fonts, a_line_shows_whole_in_an_eighteen_dot_row)
{
    for (const paint_target target : {paint_target::screen, paint_target::paper}) {
        QImage image = test::white_image(200, 40);
        {
            QPainter painter(&image);
            painter.setPen(Qt::black);
            draw_text(painter, QStringLiteral("收费项目Jgy|"), desk_font({.points = 12}, target),
                      QRectF(0, 11, 200, 18), alignment::left, false, target);
        }
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 160) {
                    ASSERT_TRUE(y >= 11 && y < 29)
                        << "ink at " << y << " on target " << static_cast<int>(target);
                    ++inked;
                }
            }
        }
        EXPECT_GT(inked, 50);
    }
}

TEST(desk_fonts, names_the_desks_faces)
{
    // The desk reads the font database in Chinese, where the face goes by its Chinese name.
    EXPECT_THAT(QFontInfo(desk_font({}, paint_target::screen)).family().toStdString(),
                testing::AnyOf("WenQuanYi Zen Hei Mono", "文泉驿等宽正黑"));
    EXPECT_EQ(QFontInfo(desk_font({}, paint_target::paper)).family(), "AR PL UMing CN");
    const QStringList arial = desk_font({.face = "Arial"}, paint_target::paper).families();
    EXPECT_EQ(arial, QStringList({"Arial", "AR PL UMing CN", "WenQuanYi Zen Hei Mono"}));
}

} // namespace
} // namespace vx
