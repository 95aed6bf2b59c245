/*
 * Turns a stored picture name into a path that can be loaded, trying a table of built-in pictures
 * by file name before the disk.
 */
#include "runtime/ui/pictures.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

namespace vx {

namespace {

QString file_name_of(const QString& stored)
{
    // Without a separator both searches give -1, so the whole name is kept.
    const qsizetype cut = std::max(stored.lastIndexOf('\\'), stored.lastIndexOf('/'));
    return stored.mid(cut + 1).toLower();
}

const QHash<QString, QString>& built_in()
{
    static const QHash<QString, QString> pictures = [] {
        QHash<QString, QString> found;
        QDirIterator all(":/pictures", QDir::Files, QDirIterator::Subdirectories);
        while (all.hasNext()) {
            const QString path = all.next();
            // Folders are dropped, so of two built-in files with one name only the later found
            // stays.
            found.insert(file_name_of(path), path);
        }
        return found;
    }();
    return pictures;
}

} // namespace

QString find_picture(const QString& name)
{
    if (name.isEmpty() || name.endsWith('!'))
        return {};
    if (const auto found = built_in().find(file_name_of(name)); found != built_in().end())
        return found.value();
    return QFileInfo(name).isFile() ? name : QString();
}

} // namespace vx
