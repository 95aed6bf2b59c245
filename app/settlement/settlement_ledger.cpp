#include "app/settlement/settlement_ledger.h"

#include "app/settlement/daily_conditions.h"
#include "app/settlement/rollup_conditions.h"
#include "database/line_amount.h"
#include "runtime/core/clock.h"

namespace desk {

namespace {

// ?1 the first lower flag, ?2 the last, ?3 the lower kind's flag length. Both ends are looked for inside
// the range: one found outside would give a period that starts after it ends and holds nothing.
const QString first_lower_begin = "SELECT 开始时间 FROM 结帐记录 WHERE LENGTH(标志) = ?3 AND 标志 >= ?1 AND "
                                  "标志 <= ?2 ORDER BY 标志 LIMIT 1";
const QString last_lower_end = "SELECT 截止时间 FROM 结帐记录 WHERE LENGTH(标志) = ?3 AND 标志 >= ?1 AND "
                               "标志 <= ?2 ORDER BY 标志 DESC LIMIT 1";
const QString lower_amounts = "SELECT SUM(CAST(ROUND(结帐金额 * 100) AS INTEGER)) FROM 结帐记录 "
                              "WHERE LENGTH(标志) = ?3 AND 标志 >= ?1 AND 标志 <= ?2";

// In fen: the amounts of the lines as their receipts print them.
QString line_amounts()
{
    return "SELECT SUM" + books::line_fen() +
           " FROM 收费详细记录 WHERE 发生时间 >= ?1 AND 发生时间 <= ?2 AND 作废 = '0'";
}
const QString voided =
    "SELECT COUNT(发票编号) FROM 发票记录 WHERE 发生时间 >= ?1 AND 发生时间 <= ?2 AND 作废 = '1'";

// A settlement follows the flags before it, and holds nothing that a settlement of its kind or above it
// holds already: its period overlaps none of theirs, its range (a roll-up's) none of its kind's, and its
// flag comes after the range of every stored roll-up of the kind above. A day or month deleted while a
// roll-up above covers it so cannot come back under another flag, booked twice, nor under its own with
// more, which no roll-up holds; and a flag before the latest range, which no later roll-up could take in
// without reaching back over that range, cannot be stored at all. A day, which follows every flag, also
// starts after every stored period has ended: receipts before a settled period, typed under a later day,
// would give the month above both a period that ends before it starts. ?1 its flag, ?2 and ?3 its
// period, ?4 and ?5 its range (null for a day), ?6 its flag length, ?7 1 where it follows the flags of
// every kind, ?8 the flag length of the kind above it.
const QString earlier_or_overlapping =
    "SELECT COUNT(*) FROM 结帐记录 WHERE (标志 >= ?1 AND (?7 OR LENGTH(标志) = ?6)) OR (LENGTH(标志) <= ?6 "
    "AND (?7 OR 开始时间 <= ?3) AND 截止时间 >= ?2) OR (LENGTH(标志) = ?6 AND 开始标志 <= ?5 AND 截止标志 >= "
    "?4) OR (LENGTH(标志) = ?8 AND 截止标志 >= ?1)";

// 结帐时间 is the key by which a deletion finds its row, so a taken second gives way to the next free one.
const QString record =
    "INSERT INTO 结帐记录 (结帐时间, 开始时间, 截止时间, 开始票号, 截止票号, 结帐人员, 结帐金额, 标志, "
    "开始标志, "
    "截止标志) WITH RECURSIVE 秒(时间) AS (SELECT now() UNION ALL SELECT datetime(时间, '+1 second') FROM 秒 "
    "WHERE 时间 IN (SELECT 结帐时间 FROM 结帐记录)) SELECT max(时间), ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9 "
    "FROM 秒";
const QString recorded_at = "SELECT 结帐时间 FROM 结帐记录 WHERE 标志 = ?1";

lookup<decimal> sum_of_units(transaction& books, const QString& sql, const parameters& bound, int places)
{
    const lookup<value> units = look_up(books, sql, bound);
    if (units.failed || !units.found)
        return {.failed = units.failed};
    const std::optional<std::int64_t> whole = units.found->to_integer();
    if (!whole || units.found->kind() != value_kind::integer)
        return {.failed = true};
    return {.found = decimal::from_units(*whole, places).rounded(2)};
}

/// A day's period as its conditions give it, read again under the write lock. Receipts may have been
/// stored since the conditions were filled in: the next form, prepared at the last charge and charged once
/// the settlement sheet had proposed its period, lies inside the period after its end number; one charged
/// where the clock is hours behind may lie between the latest day and the start, where no later day would
/// look. The day starts at the first of those after every settled period, and names the receipts at its
/// ends as they stand.
bool read_day(transaction& books, const condition_row& row, settlement_row& entry)
{
    entry.begin = *row.begin;
    entry.end = *row.end;
    const lookup<datetime> unsettled = first_unsettled_receipt_before(books, entry.begin);
    if (unsettled.failed)
        return false;
    entry.begin = unsettled.found.value_or(entry.begin);
    const lookup<QString> first = number_at(books, condition_column::begin, entry.begin, entry.end);
    const lookup<QString> last = number_at(books, condition_column::end, entry.end, entry.begin);
    if (first.failed || last.failed)
        return false;
    entry.begin_number = first.found.value_or(entry.begin_number);
    entry.end_number = last.found.value_or(entry.end_number);
    return true;
}

/// The period of the conditions; false where a statement failed or a roll-up's range holds no settlement.
bool read_period(transaction& books, const settlement_kind& kind, const condition_row& row,
                 settlement_row& entry)
{
    entry.begin_number = *row.begin_number;
    entry.end_number = *row.end_number;
    if (!kind.rolls_up())
        return read_day(books, row, entry);
    entry.begin_flag = flag_of(date_of(*row.begin), kind.lower_length);
    entry.end_flag = flag_of(date_of(*row.end), kind.lower_length);
    const parameters range{entry.begin_flag, entry.end_flag, kind.lower_length};
    const lookup<datetime> begin = look_up_moment(books, first_lower_begin, range);
    const lookup<datetime> end = look_up_moment(books, last_lower_end, range);
    if (!begin.found || !end.found)
        return false;
    entry.begin = *begin.found;
    entry.end = *end.found;
    return true;
}

lookup<decimal> amount_of(transaction& books, const settlement_kind& kind, const settlement_row& entry)
{
    if (!kind.rolls_up())
        return charged_amount(books, entry.begin, entry.end);
    return sum_of_units(books, lower_amounts, {entry.begin_flag, entry.end_flag, kind.lower_length}, 2);
}

lookup<std::int64_t> earlier_settlements(transaction& books, const settlement_kind& kind,
                                         const settlement_row& entry, const value& range_begin,
                                         const value& range_end)
{
    return look_up_count(books, earlier_or_overlapping,
                         {entry.flag, entry.begin, entry.end, range_begin, range_end, kind.flag_length,
                          kind.follows_every_kind, rolled_up_into(kind)});
}

} // namespace

lookup<decimal> charged_amount(transaction& books, datetime begin, datetime end)
{
    return sum_of_units(books, line_amounts(), {begin, end}, 2);
}

lookup<std::int64_t> voided_receipts(transaction& books, datetime begin, datetime end)
{
    return look_up_count(books, voided, {begin, end});
}

settlement_plan plan_settlement(transaction& books, const settlement_kind& kind, const condition_row& row)
{
    if (!row.complete())
        return {
            .verdict = verdict::refused, .notice = settlement_notice::incomplete, .field = first_empty(row)};
    settlement_row entry;
    if (!read_period(books, kind, row, entry))
        return {};
    return {.verdict = verdict::accepted,
            .begin = entry.begin,
            .end = entry.end,
            .proposal = kind.propose(entry.end)};
}

settlement_outcome settle(transaction& books, const settlement_kind& kind, const condition_row& row,
                          const QString& flag, const QString& operator_name)
{
    if (!row.complete())
        return {
            .verdict = verdict::refused, .notice = settlement_notice::incomplete, .field = first_empty(row)};
    if (flag.size() != kind.flag_length || !first_day_of_flag(flag))
        return {};

    settlement_outcome outcome;
    const auto refuse = [&outcome](const QString& notice, std::optional<condition_column> field = {}) {
        outcome = {.verdict = verdict::refused, .notice = notice, .field = field};
        return false;
    };
    const bool stored = atomically(books, [&] {
        settlement_row entry{.operator_name = operator_name, .flag = flag};
        if (!read_period(books, kind, row, entry))
            return false;

        const value range_begin = kind.rolls_up() ? value(entry.begin_flag) : value();
        const value range_end = kind.rolls_up() ? value(entry.end_flag) : value();
        const bool future = flag > flag_of(today(), kind.flag_length);
        const lookup<std::int64_t> earlier = earlier_settlements(books, kind, entry, range_begin, range_end);
        if (earlier.failed)
            return false;
        if (future && kind.future_checked_first)
            return refuse(kind.future_refusal);
        if (*earlier.found > 0)
            return refuse(settlement_notice::duplicate);
        if (future)
            return refuse(kind.future_refusal);
        // A day's period starts before it ends, as its conditions check: no stored period runs backwards.
        if (!kind.rolls_up() && (entry.end > now() || entry.end <= entry.begin))
            return refuse(wrong_end_time, condition_column::end);
        if (kind.rolls_up()) {
            if (!entry.end_flag.endsWith(kind.closing_lower))
                return refuse(kind.closing_refusal, condition_column::end);
            for (const auto& [bound, flag] : {std::pair{condition_column::begin, entry.begin_flag},
                                              std::pair{condition_column::end, entry.end_flag}}) {
                const lookup<QString> omission = left_outside(books, kind, bound, flag);
                if (omission.failed)
                    return false;
                if (omission.found)
                    return refuse(*omission.found, bound);
            }
        }

        const lookup<decimal> amount = amount_of(books, kind, entry);
        if (amount.failed)
            return false;
        // A period whose lines, or whose lower settlements, add up to nothing books 0.00, so that every
        // stored amount adds up.
        entry.amount = amount.found.value_or(decimal());
        const write_result written =
            books.execute(record, {entry.begin, entry.end, entry.begin_number, entry.end_number,
                                   entry.operator_name, entry.amount, entry.flag, range_begin, range_end});
        if (!written.ok() || written.rows != 1)
            return false;
        const lookup<datetime> at = look_up_moment(books, recorded_at, {flag});
        if (!at.found)
            return false;
        entry.settled_at = *at.found;
        outcome = {.verdict = verdict::accepted, .row = std::move(entry)};
        return true;
    });
    if (!stored && outcome.verdict == verdict::accepted)
        outcome = {};
    return outcome;
}

} // namespace desk
