#include "database/create_database.h"

#include "database/schema.h"
#include "runtime/core/file_writer.h"
#include "runtime/sql/transaction.h"

#include <QFile>
#include <QFileInfo>

namespace books {

namespace {

bool fill(vx::transaction& database, const QString& administrator_password_hash)
{
    for (const char* statement : schema())
        if (!database.execute(QString::fromUtf8(statement)).ok())
            return false;
    return database.execute("INSERT INTO 科室信息 (科室代码, 科室名称) VALUES ('01', '体检中心')").ok() &&
           database
               .execute("INSERT INTO 操作人员 (编号, 收费人员, 口令, 权限) VALUES ('01', '管理员', ?, '01')",
                        {administrator_password_hash})
               .ok() &&
           database.commit();
}

} // namespace

bool create_database(const QString& path, const QString& administrator_password_hash)
{
    if (QFileInfo::exists(path))
        return false;
    // Filled under an unfinished file's name, which the next start removes where a kill cuts it short.
    const QString building = vx::unfinished_name(path);
    bool filled = false;
    {
        vx::transaction database;
        filled = database.connect_to_file(building, vx::transaction::if_missing::create) &&
                 fill(database, administrator_password_hash);
    }
    // Synced into the folder, so that no settings file written next outlasts a power cut without them.
    if (filled && vx::put_in_place(building, path, vx::file_writer::existing::kept).isEmpty())
        return true;
    QFile::remove(building);
    return false;
}

} // namespace books
