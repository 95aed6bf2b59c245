/*
 * Finds one receipt by its number or by its place in time. The three look-ups differ only in the
 * condition and order they pass to found_by.
 */
#include "app/charging/receipt_lookup.h"

namespace desk {

namespace {

// The condition becomes part of the statement, so it must be fixed text with ?1 for the value; it
// may end in an order by, as only the limit follows.
receipt_found found_by(transaction& database, const QString& condition, const value& bound)
{
    const row_result row = database.select_row(
        "select 发票编号, 发生时间 from 发票记录 where " + condition + " limit 1", {bound});
    if (!row.found())
        return {.code = row.code};
    const std::optional<datetime> time = row[1].to_datetime();
    // A time that cannot be read leaves the default code, error, rather than not_found.
    if (!time)
        return {};
    return {.code = sql_code::ok, .number = row[0].text(), .time = *time};
}

} // namespace

receipt_found receipt_numbered(transaction& database, const QString& number)
{
    return found_by(database, "发票编号 = ?1", number);
}

receipt_found first_receipt_from(transaction& database, datetime from)
{
    return found_by(database, "发生时间 >= ?1 order by 发生时间", from);
}

receipt_found last_receipt_until(transaction& database, datetime until)
{
    return found_by(database, "发生时间 <= ?1 order by 发生时间 desc", until);
}

} // namespace desk
