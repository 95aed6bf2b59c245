/*
 * Checks that load_picture looks for a file at the given path first and falls back to the built-in
 * pictures by file name.
 */
#include "runtime/paint/picture_library.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(picture_library, finds_built_in_pictures_by_file_name_in_any_case)
{
    EXPECT_FALSE(load_picture(u"D:\\vennox\\PICTURE\\hpici.GIF").isNull());
    EXPECT_FALSE(load_picture(u"StaticText!").isNull());
    EXPECT_TRUE(load_picture(u"D:\\vennox\\PICTURE\\nothing.gif").isNull());
}

TEST(picture_library, a_file_at_the_path_comes_before_the_built_in_one)
{
    QTemporaryDir folder;
    const QString own = folder.filePath("back.bmp");
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(own, "BMP"));

    EXPECT_EQ(load_picture(own).pixelColor(1, 1), QColor(Qt::red));
    // The bare name does not lead to the temporary folder, so a 4 × 4 result would mean the red
    // file had been picked up here too.
    EXPECT_NE(load_picture(u"back.bmp").size(), QSize(4, 4)) << "elsewhere the desk's own wallpaper";
}

} // namespace
} // namespace vx
