/*
 * Writes the register, then counts the books in use before anything is committed.
 */
#include "app/masterdata/batch_register_rules.h"

namespace desk {

bool at_most_one_book_in_use(vx::transaction& database)
{
    const vx::row_result count =
        database.select_row("SELECT count(*) FROM 发票使用情况 WHERE 状态 = '使用中'");
    // A count that cannot be read stands as 2 and so fails.
    return count.found() && count[0].to_integer().value_or(2) <= 1;
}

bool write_register(vx::transaction& database, vx::data_store& register_rows)
{
    return database.begin() && register_rows.update() == 1 && at_most_one_book_in_use(database);
}

} // namespace desk
