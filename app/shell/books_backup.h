#pragma once

#include "runtime/core/calendar.h"
#include "runtime/sql/transaction.h"

namespace desk {

/// "您确认要备份2026年12月29日Brannock系统的数据吗?"
QString backup_question(vx::date day);

/// The folder of a backup made at `moment`: yyyymmddhhmm directly below the working folder, wherever
/// the database lies. Two backups of one minute share it.
QString backup_folder(vx::datetime moment);

/// Every backup folder below the working folder, yyyymmddhhmm, the oldest first; full paths.
QStringList backup_folders();

/// The newest backup below the working folder: the latest yyyymmddhhmm folder that holds the books'
/// copy. Empty where there is none.
QString latest_backup();

/// What the desk says before sign-in where SQLite's quick check finds the books in `file` damaged,
/// pointing to the newest backup where there is one.
QString damaged_books_notice(const QString& file, const QString& backup);

/// What the desk says where the copy fails SQLite's integrity check: the books themselves are damaged.
inline const QString damaged_backup_notice =
    "Brannock管理系统数据库已经损坏,这次的备份没有通过检查,已经删除,请与系统管理员联系!";

/// Copies the committed books into backup_folder(now()). A backup that fails, or is cut off, leaves an
/// earlier one in that folder as it was; a quote in the folder's name is only a character. A copy that
/// fails SQLite's integrity check is removed, and the transaction's damage_found() says so.
[[nodiscard]] bool back_up_books(vx::transaction& database);

} // namespace desk
