#include "furniture/wallpaper_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    QSaveFile copy(wallpaper_file_name);
    return copy.open(QIODevice::WriteOnly) && copy.write(desk_own.readAll()) == desk_own.size() &&
           copy.commit();
}
