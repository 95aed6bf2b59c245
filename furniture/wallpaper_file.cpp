/*
 * Copies the picture built into the program to the working folder unless a file of that name
 * exists there.
 */
#include "furniture/wallpaper_file.h"

#include "runtime/core/file_writer.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr char built_in_wallpaper[] = ":/pictures/back.bmp";

} // namespace

bool provide_wallpaper_file()
{
    if (QFileInfo::exists(wallpaper_file_name))
        return true;
    QFile desk_own(built_in_wallpaper);
    if (!desk_own.open(QIODevice::ReadOnly))
        return false;
    vx::file_writer copy(wallpaper_file_name);
    // A short write stops the chain before commit, so no partial copy is put in place.
    return copy.open() && copy.write(desk_own.readAll()) == desk_own.size() && copy.commit();
}
