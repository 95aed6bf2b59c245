#include "app/shell/books_backup.h"

#include "runtime/core/clock.h"
#include "runtime/core/format.h"
#include "runtime/core/value.h"

#include <QDir>

namespace desk {

QString backup_question(vx::date day)
{
    return "您确认要备份" + vx::format(day, u"yyyy年mm月dd日") + "Brannock系统的数据吗?";
}

QString backup_folder(vx::datetime moment)
{
    return QDir::current().absoluteFilePath(vx::format(moment, u"yyyymmddhhmm"));
}

bool back_up_books(vx::transaction& database)
{
    return database.backup(backup_folder(vx::now()));
}

} // namespace desk
