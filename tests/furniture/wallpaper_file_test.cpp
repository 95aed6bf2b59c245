// The first start puts the desk's own wallpaper into the working folder; a centre's own stays.

#include "furniture/wallpaper_file.h"
#include "tests/furniture/working_folder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

QByteArray contents(const QString& name)
{
    QFile file(name);
    // EXPECT, as ASSERT needs a function that returns void; a file that does not open records a
    // failure and gives empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

using wallpaper_file = in_working_folder;

TEST_F(wallpaper_file, first_start_copies_the_desks_own_and_leaves_it_writable)
{
    ASSERT_TRUE(provide_wallpaper_file());
    EXPECT_EQ(contents("back.bmp"), contents(":/pictures/back.bmp"));
    // Qt resources are read-only, and a plain QFile::copy() would hand that on to the file.
    EXPECT_TRUE(QFile::permissions("back.bmp") & QFileDevice::WriteOwner);
}

TEST_F(wallpaper_file, a_wallpaper_already_there_stays_as_it_is)
{
    QFile own("back.bmp");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("the centre's own picture");
    // Closed first, so that the bytes are in the file when it is looked for. They are no picture:
    // being there is enough to be kept.
    own.close();
    ASSERT_TRUE(provide_wallpaper_file());
    EXPECT_EQ(contents("back.bmp"), "the centre's own picture");
}

} // namespace
