/*
 * Proposes and checks the range of lower settlements that a monthly or yearly roll-up covers.
 * Flags are compared as text, within one flag length at a time, so that their order is the order
 * of the periods. `propose_rollup` reads both ends after the latest roll-up; `check_rollup` tests
 * a typed end in memory first, then asks `left_outside` about gaps and the stored roll-ups about
 * overlap, and last looks up the invoice number.
 */
#include "app/settlement/rollup_conditions.h"

namespace desk {

namespace {

// ?1 the roll-up's flag length, ?2 the lower kind's. ?3 the end that a range closes on; for the first, ?3
// stands for the latest range's end where no roll-up is stored yet: the empty text takes every lower
// flag in, null none.
const QString first_lower_after_latest =
    "SELECT MIN(标志) FROM 结帐记录 WHERE LENGTH(标志) = ?2 AND 标志 > IFNULL((SELECT 截止标志 FROM 结帐记录 "
    "WHERE 标志 = (SELECT MAX(标志) FROM 结帐记录 WHERE LENGTH(标志) = ?1)), ?3)";
// The LIKE keeps flags that end in ?3: for "12", 202312 matches and 202311 does not. Without a
// roll-up the subquery is null, so no flag qualifies and the end stays empty.
const QString last_lower_after_latest =
    "SELECT MAX(标志) FROM 结帐记录 WHERE LENGTH(标志) = ?2 AND 标志 LIKE '%' || ?3 AND 标志 > "
    "(SELECT 截止标志 FROM 结帐记录 WHERE 标志 = (SELECT MAX(标志) FROM 结帐记录 WHERE LENGTH(标志) = ?1))";
// ?1 the lower kind's flag length.
const QString latest_lower = "SELECT MAX(标志) FROM 结帐记录 WHERE LENGTH(标志) = ?1";
// ?1 a lower flag, ?2 the roll-up's flag length.
const QString covering_rollups =
    "SELECT COUNT(*) FROM 结帐记录 WHERE 开始标志 <= ?1 AND 截止标志 >= ?1 AND LENGTH(标志) = ?2";
// ?1 a lower flag, ?2 the lower kind's flag length.
const QString begin_number_at_or_after =
    "SELECT 开始票号 FROM 结帐记录 WHERE LENGTH(标志) = ?2 AND 标志 >= ?1 ORDER BY 标志 LIMIT 1";
const QString end_number_at_or_before =
    "SELECT 截止票号 FROM 结帐记录 WHERE LENGTH(标志) = ?2 AND 标志 <= ?1 ORDER BY 标志 DESC LIMIT 1";

const QString begin_settled = "您输入的开始时间错误,可能会对某些单据重复结帐!";
const QString end_settled = "您输入的截止时间错误,可能会对某些单据重复结帐!";

// A month is read as its first day: "2024-03" fails as a date, has 7 characters, and is parsed
// again as 2024-03-01.
std::optional<date> typed_day(QStringView typed)
{
    const QStringView text = typed.trimmed();
    if (const std::optional<date> day = parse_date(text))
        return day;
    return text.size() == 7 ? parse_date(text.toString() + "-01") : std::nullopt;
}

std::optional<date> day_of(const lookup<QString>& flag)
{
    return flag.found ? first_day_of_flag(*flag.found) : std::nullopt;
}

} // namespace

rollup_proposal propose_rollup(transaction& books, const settlement_kind& kind)
{
    // The null passed last makes this select find nothing before the first roll-up; `left_outside`
    // passes the empty text to the same select to get the earliest lower flag instead.
    const lookup<QString> first =
        look_up_text(books, first_lower_after_latest, {kind.flag_length, kind.lower_length, value()});
    const lookup<QString> last = look_up_text(books, last_lower_after_latest,
                                              {kind.flag_length, kind.lower_length, kind.closing_lower});
    if (first.failed || last.failed)
        return {.failed = true};
    return {.begin = day_of(first), .end = day_of(last)};
}

lookup<QString> left_outside(transaction& books, const settlement_kind& kind, condition_column bound,
                             const QString& flag)
{
    const bool begin = bound == condition_column::begin;
    const lookup<QString> last_allowed =
        begin ? look_up_text(books, first_lower_after_latest, {kind.flag_length, kind.lower_length, ""})
              : look_up_text(books, latest_lower, {kind.lower_length});
    // If the latest roll-up closes on 20240131 and days are settled on 20240201 and 20240202, a
    // start of 20240201 passes, but 20240202 is refused because it would skip the first. With no
    // lower settlement to compare with, nothing is refused here.
    if (last_allowed.failed || !last_allowed.found || flag <= *last_allowed.found)
        return {.failed = last_allowed.failed};
    return {.found = begin ? kind.begin_omission_refusal : kind.end_omission_refusal};
}

condition_check check_rollup(transaction& books, const settlement_kind& kind, const condition_row& row,
                             condition_column column, QStringView typed)
{
    const bool begin = column == condition_column::begin;
    // Only the two times are checked; for a number column the row goes back as it came.
    if (!begin && column != condition_column::end)
        return accept_value(row);
    const QString& refusal = begin ? wrong_begin_time : wrong_end_time;
    const std::optional<date> day = typed_day(typed);
    if (!day)
        return refuse_value(refusal);
    const datetime moment{*day};
    if (begin ? row.end && moment > *row.end : row.begin && moment < *row.begin)
        return refuse_value(refusal);

    const QString flag = flag_of(*day, kind.lower_length);
    if (!begin && !flag.endsWith(kind.closing_lower))
        return refuse_value(kind.closing_refusal);
    const lookup<QString> omission = left_outside(books, kind, column, flag);
    if (omission.failed)
        return {};
    if (omission.found)
        return refuse_value(*omission.found);
    // `left_outside` only stops a start or end that lies too late; this count catches one inside a
    // stored range. With a roll-up from 20240101 to 20240131, 20240115 counts 1 and is refused.
    const lookup<std::int64_t> covering = look_up_count(books, covering_rollups, {flag, kind.flag_length});
    if (covering.failed)
        return {};
    if (*covering.found > 0)
        return refuse_value(begin ? begin_settled : end_settled);
    // The typed day need not be settled itself: a start of 20240203 takes the first number of
    // 20240205 if that is the next settled day, and the start stays the 3rd.
    const lookup<QString> number = look_up_text(
        books, begin ? begin_number_at_or_after : end_number_at_or_before, {flag, kind.lower_length});
    if (number.failed)
        return {};
    if (!number.found)
        return refuse_value(refusal);

    condition_row checked = row;
    (begin ? checked.begin : checked.end) = moment;
    (begin ? checked.begin_number : checked.end_number) = number.found;
    return accept_value(std::move(checked));
}

} // namespace desk
