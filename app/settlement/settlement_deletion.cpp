/*
 * Guards and carries out the removal of settlements from 结帐记录. may_delete answers for a single
 * flag; save_deletions writes the staged rows of a list and then asks may_delete again within the
 * same transaction. It learns what really went by comparing the kind's rows before and after the
 * write. Both answer with a deletion_ruling, whose default verdict is failed, so an early exit
 * counts as a failure.
 */
#include "app/settlement/settlement_deletion.h"

#include "app/settlement/ledger_lookup.h"

#include <map>

namespace desk {

namespace {

// Flags are compared as text, which follows the calendar among flags of one length. Without the
// length test the day 20100503 would count as later than the month 201005.
const QString later_of_kind = "SELECT COUNT(*) FROM 结帐记录 WHERE 标志 > ?1 AND LENGTH(标志) = ?2";
const QString rows_of_kind = "SELECT 结帐时间, 标志 FROM 结帐记录 WHERE LENGTH(标志) = ?1";

/// 标志 by 结帐时间.
std::optional<std::map<QString, QString>> flags_of_kind(transaction& books, const settlement_kind& kind)
{
    std::map<QString, QString> flags;
    if (!books.select_rows(rows_of_kind, {kind.flag_length},
                           [&](std::span<value> row) { flags.emplace(row[0].text(), row[1].text()); }))
        return std::nullopt;
    return flags;
}

} // namespace

deletion_ruling may_delete(transaction& books, const settlement_kind& kind, const QString& flag)
{
    const lookup<std::int64_t> later = look_up_count(books, later_of_kind, {flag, kind.flag_length});
    // An empty ruling carries the default verdict, failed, so an unreadable count does not permit
    // a deletion.
    if (later.failed)
        return {};
    if (*later.found > 0)
        return {.verdict = verdict::refused, .notice = kind.delete_refusal};
    return {.verdict = verdict::accepted};
}

deletion_ruling save_deletions(transaction& books, const settlement_kind& kind, data_store& list)
{
    if (list.deleted_count() == 0)
        return {.verdict = verdict::accepted};
    deletion_ruling ruling;
    const bool saved = atomically(books, [&] {
        const auto before = flags_of_kind(books, kind);
        if (!before || list.update() != 1)
            return false;
        const auto after = flags_of_kind(books, kind);
        if (!after)
            return false;
        // What stays must all come before what goes.
        std::optional<QString> first_gone;
        // The earliest missing flag is enough to test: a kept row later than any deleted one is
        // also later than this one. If 20100503 goes while 20100504 stays, the guard counts one
        // and refuses; if both go, it counts none.
        for (const auto& [key, flag] : *before)
            if (!after->contains(key) && (!first_gone || flag < *first_gone))
                first_gone = flag;
        if (first_gone) {
            // Asked after update(), so that rows deleted in this same save no longer count as
            // later ones.
            const deletion_ruling guard = may_delete(books, kind, *first_gone);
            if (guard.verdict != verdict::accepted) {
                ruling = guard;
                return false;
            }
        }
        ruling = {.verdict = verdict::accepted};
        return true;
    });
    // The ruling turns accepted before atomically has finished. If that still reports false, the
    // ruling falls back to failed, while a refusal keeps its notice.
    if (!saved && ruling.verdict == verdict::accepted)
        ruling = {};
    return ruling;
}

} // namespace desk
