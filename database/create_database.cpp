#include "database/create_database.h"

#include "database/schema.h"
#include "runtime/sql/transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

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
    QTemporaryFile reserved(path + ".XXXXXX");
    if (!reserved.open())
        return false;
    const QString building = reserved.fileName() + ".new";
    bool filled = false;
    {
        vx::transaction database;
        filled = database.connect_to_file(building, vx::transaction::if_missing::create) &&
                 fill(database, administrator_password_hash);
    }
    if (filled && QFile::rename(building, path))
        return true;
    QFile::remove(building);
    return false;
}

} // namespace books
