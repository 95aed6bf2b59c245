#include "runtime/core/file_writer.h"
#include "runtime/core/owner_only.h"
#include "runtime/sql/connection.h"
#include "runtime/sql/file_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vx {

namespace {

struct backup_finisher {
    void operator()(sqlite3_backup* copying) const { sqlite3_backup_finish(copying); }
};

/// Copies every committed page of `source` into `target`; SQLite's words where that fails.
bool copy_pages(sqlite3* source, sqlite3* target, QString& why)
{
    std::unique_ptr<sqlite3_backup, backup_finisher> copying(
        sqlite3_backup_init(target, "main", source, "main"));
    if (!copying) {
        why = QString::fromUtf8(sqlite3_errmsg(target));
        return false;
    }
    const int stepped = sqlite3_backup_step(copying.get(), -1);
    const int finished = sqlite3_backup_finish(copying.release());
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
        why = QString::fromUtf8(stepped != SQLITE_DONE ? sqlite3_errstr(stepped) : sqlite3_errmsg(target));
        return false;
    }
    return true;
}

} // namespace

bool transaction::backup(const QString& folder)
{
    connection& state = *connection_;
    if (!state.database) {
        state.fail(-1, "not connected");
        return false;
    }
    // The folders that this backup makes, the deepest first: a backup that fails takes them away
    // again, so that no empty dated folder looks like a copy that was made.
    const QStringList made = missing_folders(folder);
    const QDir into(folder);
    const auto failed = [&](const QString& why, int number = -1) {
        state.fail(number, why);
        for (const QString& each : made)
            QDir().rmdir(each);
        return false;
    };
    if (!make_owner_only_path(folder))
        return failed("the folder cannot be made");
    const QString target = into.absoluteFilePath(QFileInfo(state.file).fileName());
    QString why;
    bool damaged = false;
    {
        // Held while the copy is made, so that a desk starting beside it leaves it alone; a copy that a
        // kill or a power cut cuts short is removed at the next start.
        QFile building;
        if (!open_unfinished(target, building, QIODevice::WriteOnly, owner_only))
            return failed("the folder cannot be written");
        bool copied = false;
        {
            // A connection of its own reads what is committed, whatever this one has open.
            const database_handle source = open_existing(state.file, SQLITE_OPEN_READONLY);
            const database_handle copy = open_existing(building.fileName(), SQLITE_OPEN_READWRITE);
            if (!source || !copy)
                why = "the files cannot be opened";
            else
                copied = copy_pages(source.get(), copy.get(), why);
            // The pages are copied as they lie on the disk, damaged ones too: a copy that SQLite's
            // integrity check refuses would fail on the day it is needed.
            if (copied) {
                const file_health found = check_pages(copy.get(), check_depth::full);
                copied = found == file_health::whole;
                damaged = found == file_health::damaged;
                if (!copied && !damaged)
                    why = QString::fromUtf8(sqlite3_errmsg(copy.get()));
            }
        }
        building.close();
        // The copy's pages are synced by SQLite's commit; its name, by the folder's sync.
        if (copied) {
            why = put_in_place(building.fileName(), target, file_writer::existing::replaced);
            if (why.isEmpty())
                return true;
        }
        QFile::remove(building.fileName());
    }
    // The half-made or damaged copy is gone.
    return damaged ? failed("the copy fails the integrity check", SQLITE_CORRUPT) : failed(why);
}

} // namespace vx
