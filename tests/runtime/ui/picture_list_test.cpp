// The pictures of a list or tree show through where they have the control's mask colour.

#include "runtime/ui/picture_list.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

namespace {

TEST(picture_list, pixels_of_the_mask_colour_show_what_lies_behind)
{
    QTemporaryDir folder;
    // Silver, white, red, and one already clear.
    QImage drawn(4, 1, QImage::Format_ARGB32);
    drawn.setPixel(0, 0, qRgb(192, 192, 192));
    drawn.setPixel(1, 0, qRgb(255, 255, 255));
    drawn.setPixel(2, 0, qRgb(255, 0, 0));
    drawn.setPixel(3, 0, qRgba(0, 0, 0, 0));
    const QString file = folder.filePath("item.png");
    // PNG stores colour and alpha without loss, so the pixels read back by add() can match the
    // mask exactly.
    ASSERT_TRUE(drawn.save(file));

    struct mask_case {
        vx::colour mask;
        std::array<int, 4> alpha;
    };
    // The alphas follow the order of the drawn pixels: with the silver mask the first falls to 0
    // while white and red keep 255. The last was clear in the file, so it is 0 under every mask.
    const mask_case cases[] = {
        {vx::colours::transparent, {255, 255, 255, 0}},
        {vx::rgb(192, 192, 192), {0, 255, 255, 0}},
        {vx::rgb(255, 255, 255), {255, 0, 255, 0}},
    };
    for (const mask_case& given : cases) {
        SCOPED_TRACE(given.mask);
        vx::picture_list pictures;
        pictures.set_mask_colour(given.mask);
        ASSERT_EQ(pictures.add(file), 1);
        // Pictures are numbered from 1, so the numbers on either side of the single picture give a
        // null icon.
        EXPECT_TRUE(pictures.icon(0).isNull());
        EXPECT_TRUE(pictures.icon(2).isNull());
        // Asking for the picture's own size avoids scaling, which could blend neighbouring pixels.
        const QImage shown = pictures.icon(1).pixmap(4, 1).toImage();
        ASSERT_EQ(shown.size(), QSize(4, 1));
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(qAlpha(shown.pixel(x, 0)), given.alpha[static_cast<std::size_t>(x)]) << x;
        EXPECT_EQ(shown.pixel(2, 0), qRgb(255, 0, 0));
    }
}

} // namespace
