#include "runtime/core/owner_only.h"

#include "runtime/core/file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace vx {

bool make_owner_only_path(const QString& folder)
{
    QStringList missing;
    for (QString each = QFileInfo(folder).absoluteFilePath(); !QFileInfo::exists(each);
         each = QFileInfo(each).absolutePath())
        missing.prepend(each);
    for (const QString& each : missing) {
        if (!QDir().mkdir(each, owner_only_folder) && !QFileInfo(each).isDir())
            return false;
        // A file put in place in a new folder outlasts a power cut only where the folder does.
        if (sync_folder(QFileInfo(each).absolutePath()))
            return false;
    }
    return QFileInfo(folder).isDir();
}

} // namespace vx
