#include "runtime/core/owner_only.h"

#include "runtime/core/file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <ranges>

namespace vx {

QStringList missing_folders(const QString& folder)
{
    QStringList missing;
    for (QString each = QFileInfo(folder).absoluteFilePath(); !QFileInfo::exists(each);
         each = QFileInfo(each).absolutePath())
        missing << each;
    return missing;
}

bool make_owner_only_path(const QString& folder)
{
    const QStringList missing = missing_folders(folder);
    // The one nearest the root first, as each is made inside the one before.
    for (const QString& each : missing | std::views::reverse) {
        if (!QDir().mkdir(each, owner_only_folder) && !QFileInfo(each).isDir())
            return false;
        // A file put in place in a new folder outlasts a power cut only where the folder does.
        if (sync_folder(QFileInfo(each).absolutePath()))
            return false;
    }
    return QFileInfo(folder).isDir();
}

} // namespace vx
