/*
 * Gathers the folders the desk writes into and has each one swept for unfinished files.
 */
#include "app/shell/unfinished_files.h"

#include "app/shell/books_backup.h"
#include "app/shell/first_books.h"
#include "runtime/core/file_writer.h"
#include "runtime/paint/printing.h"

#include <QDir>
#include <QFileInfo>

namespace desk {

void remove_unfinished_files(const desk_settings& settings)
{
    QStringList folders = {QDir::currentPath(), QFileInfo(database_file(settings)).absolutePath(),
                           vx::printouts_folder()};
    folders += backup_folders();
    // Books kept in the working folder give the same path twice; one sweep of it is enough.
    folders.removeDuplicates();
    for (const QString& folder : folders)
        vx::remove_unfinished_files(folder);
}

} // namespace desk
