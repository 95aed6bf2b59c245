/*
 * Reads and inserts one row of 信息 and words the question about it.
 */
#include "app/shell/organisation_name.h"

namespace desk {

std::optional<QString> read_organisation_name(vx::transaction& database)
{
    const vx::row_result row = database.select_row("SELECT 名称 FROM 信息 WHERE 项目 = '单位名称'");
    // A failed query ends here as a missing row does, so callers cannot tell them apart.
    if (!row.found())
        return std::nullopt;
    return row[0].text();
}

bool store_organisation_name(vx::transaction& database, const QString& name)
{
    return database.execute("INSERT INTO 信息 (项目, 名称) VALUES ('单位名称', ?)", {name}).ok();
}

QString organisation_name_question(const QString& name)
{
    return "单位名称为:" + name;
}

} // namespace desk
