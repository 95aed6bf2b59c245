/*
 * Finds a picture on disk first and among the built-in resources second, through one cache for
 * both. Files are kept under their absolute path, built-in pictures under their lower-case name.
 */
#include "runtime/paint/picture_library.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace vx {

namespace {

// Resource paths are case-sensitive, so the name is returned as the resource spells it.
QString resource_named(const QString& file_name)
{
    static const QStringList names = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    for (const QString& name : names) {
        if (name.compare(file_name, Qt::CaseInsensitive) == 0) {
            return QStringLiteral(":/pictures/") + name;
        }
    }
    return {};
}

} // namespace

QImage load_picture(QStringView path)
{
    static QHash<QString, QImage> read;
    // A file that the centre put in place (its own wallpaper) comes before the picture built in.
    if (const QFileInfo file(path.toString()); !path.endsWith(u'!') && file.isFile()) {
        const QString key = file.absoluteFilePath();
        if (const auto found = read.constFind(key); found != read.constEnd())
            return *found;
        QImage image(key);
        // An unreadable file is not kept: the built-in picture stands in, and the next call tries
        // the file again.
        if (!image.isNull()) {
            read.insert(key, image);
            return image;
        }
    }
    // With no separator slash is -1, and the whole path is the name.
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    QString file_name = path.mid(slash + 1).toString().toLower();
    if (file_name.endsWith(u'!'))
        file_name = file_name.chopped(1) + QStringLiteral(".png");
    const auto found = read.constFind(file_name);
    if (found != read.constEnd()) {
        return *found;
    }
    const QString resource = resource_named(file_name);
    QImage image = resource.isEmpty() ? QImage() : QImage(resource);
    // A null image is kept too, so a missing name is looked up once.
    read.insert(file_name, image);
    return image;
}

} // namespace vx
