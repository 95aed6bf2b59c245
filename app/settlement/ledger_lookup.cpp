/*
 * Runs selects that yield one value and sorts the outcome into found, nothing or failed. `look_up`
 * does the query, and the typed variants convert its value and pass its failure on.
 */
#include "app/settlement/ledger_lookup.h"

namespace desk {

lookup<value> look_up(transaction& books, const QString& sql, const parameters& bound)
{
    const row_result row = books.select_row(sql, bound);
    if (row.failed())
        return {.failed = true};
    if (!row.found() || row[0].is_null())
        return {};
    return {.found = row[0]};
}

lookup<datetime> look_up_moment(transaction& books, const QString& sql, const parameters& bound)
{
    const lookup<value> answer = look_up(books, sql, bound);
    if (answer.failed || !answer.found)
        return {.failed = answer.failed};
    const std::optional<datetime> moment = answer.found->to_datetime();
    return {.found = moment, .failed = !moment};
}

lookup<QString> look_up_text(transaction& books, const QString& sql, const parameters& bound)
{
    const lookup<value> answer = look_up(books, sql, bound);
    if (answer.failed || !answer.found || answer.found->text().isEmpty())
        return {.failed = answer.failed};
    return {.found = answer.found->text()};
}

lookup<std::int64_t> look_up_count(transaction& books, const QString& sql, const parameters& bound)
{
    const lookup<value> answer = look_up(books, sql, bound);
    if (answer.failed)
        return {.failed = true};
    // No row and null become 0, but a value that converts to no integer becomes a failure. So once
    // `failed` is ruled out, `found` holds a number and may be dereferenced.
    const std::optional<std::int64_t> count = answer.found ? answer.found->to_integer() : 0;
    return {.found = count, .failed = !count};
}

} // namespace desk
