/*
 * Names, finds and makes the database backups, one folder per minute below the working folder.
 * backup_folder() writes the twelve-digit name by which backup_folders() later recognises it, so
 * the format and the pattern must change together.
 */
#include "app/shell/books_backup.h"

#include "app/shell/first_books.h"

#include "runtime/core/clock.h"
#include "runtime/core/format.h"
#include "runtime/core/value.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace desk {

QString backup_question(vx::date day)
{
    return "您确认要备份" + vx::format(day, u"yyyy年mm月dd日") + "Brannock系统的数据吗?";
}

QString backup_folder(vx::datetime moment)
{
    // The first mm is the month, the one after hh the minute: 14:35 on 29 December 2026 gives
    // 202612291435.
    return QDir::current().absoluteFilePath(vx::format(moment, u"yyyymmddhhmm"));
}

QStringList backup_folders()
{
    static const QRegularExpression minute("^[0-9]{12}$");
    QStringList folders;
    // Names of equal length running from year to minute sort by time when sorted by name.
    for (const QString& name : QDir::current().entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (minute.match(name).hasMatch())
            folders << QDir::current().absoluteFilePath(name);
    return folders;
}

QString latest_backup()
{
    const QStringList folders = backup_folders();
    // Searches from the newest backwards and skips a folder without the database file, so an
    // incomplete newer folder does not hide an older copy.
    for (auto at = folders.crbegin(); at != folders.crend(); ++at)
        if (QFileInfo(*at + u'/' + database_file_name).isFile())
            return *at;
    return {};
}

QString damaged_books_notice(const QString& file, const QString& backup)
{
    const QString books = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    if (backup.isEmpty())
        return "系统发现数据库文件" + books + "已经损坏,而且没有备份,请停止收费并与系统管理员联系!";
    return "系统发现数据库文件" + books + "已经损坏,请停止收费,用最近的备份" +
           QDir::toNativeSeparators(backup) + "恢复数据库!";
}

bool back_up_books(vx::transaction& database)
{
    return database.backup(backup_folder(vx::now()));
}

} // namespace desk
