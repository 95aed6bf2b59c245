/*
 * Writes the operators, then counts the administrators before anything is committed.
 */
#include "app/masterdata/operator_rules.h"

#include "app/common/globals.h"

namespace desk {

bool administrator_remains(vx::transaction& database)
{
    const vx::row_result count =
        database.select_row("SELECT count(*) FROM 操作人员 WHERE 权限 = ?", {right::administrator});
    // A count that cannot be read stands as 0, which fails the check.
    return count.found() && count[0].to_integer().value_or(0) >= 1;
}

bool write_operators(vx::transaction& database, vx::data_store& operators)
{
    return database.begin() && operators.update() == 1 && administrator_remains(database);
}

} // namespace desk
