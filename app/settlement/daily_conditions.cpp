/*
 * Proposes the next daily period and checks what is typed into it, reading receipts and stored
 * settlements through the lookup helpers. `check_daily` sends a number to `check_number`, which
 * finds its time, and a time to `check_time`, which finds its number through `number_at`;
 * `propose_daily` uses `number_at` too. After each lookup `failed` is tested before `found`,
 * because a failed statement leaves `found` empty as well and would otherwise pass for "no such
 * receipt".
 */
#include "app/settlement/daily_conditions.h"

#include "app/settlement/ledger_lookup.h"
#include "runtime/core/clock.h"

namespace desk {

namespace {

// A flag of 8 characters marks a daily settlement. MAX gives a row even when none matches, with a
// null in it, which the lookup turns into nothing found.
const QString latest_daily_end = "SELECT MAX(截止时间) FROM 结帐记录 WHERE LENGTH(标志) = 8";
const QString first_receipt_after = "SELECT MIN(发生时间) FROM 发票记录 WHERE 发生时间 > ?1";
// ?1 a period's start.
const QString first_unsettled_before = "SELECT MIN(发生时间) FROM 发票记录 WHERE 发生时间 < ?1 AND 发生时间 "
                                       "> (SELECT MAX(截止时间) FROM 结帐记录)";
// A period holds a receipt at each end: the first at or after its start ?1 that is not after its end ?2,
// and the last at or before its end ?1 that is not before its start ?2. An other end not known yet (null)
// bounds nothing. So no end number names a receipt before the start number's.
const QString first_number_from =
    "SELECT 发票编号 FROM 发票记录 WHERE 发生时间 >= ?1 AND (?2 IS NULL OR 发生时间 <= ?2) ORDER BY 发生时间 "
    "LIMIT 1";
const QString last_number_to =
    "SELECT 发票编号 FROM 发票记录 WHERE 发生时间 <= ?1 AND (?2 IS NULL OR 发生时间 >= ?2) ORDER BY 发生时间 "
    "DESC LIMIT 1";
const QString receipt_time = "SELECT 发生时间 FROM 发票记录 WHERE 发票编号 = ?1";

const QString wrong_begin_number = "您输入的开始发票编号错误,请重新输入!";
const QString begin_number_too_late = "您输入的开始编号错误,请重新输入!";
const QString wrong_end_number = "您输入的截止发票编号错误,请重新输入!";
const QString end_number_too_early = "您输入的截止编号错误,请重新输入!";

// `row` is a copy, so a refusal leaves the caller's row as it was. The number typed brings its
// receipt's time with it, and both are written together.
condition_check check_number(transaction& books, condition_row row, bool begin, const QString& number)
{
    const lookup<datetime> time = look_up_moment(books, receipt_time, {number});
    if (time.failed)
        return {};
    if (!time.found)
        return refuse_value(begin ? wrong_begin_number : wrong_end_number);
    // An equal time is refused too: with an end of 10:00, the number of a receipt made at 10:00 is
    // no start, while one made at 09:59 is. An empty other end skips the comparison.
    if (begin ? row.end && *time.found >= *row.end : row.begin && *time.found <= *row.begin)
        return refuse_value(begin ? begin_number_too_late : end_number_too_early);
    (begin ? row.begin_number : row.end_number) = number;
    (begin ? row.begin : row.end) = time.found;
    return accept_value(std::move(row));
}

condition_check check_time(transaction& books, condition_row row, bool begin, QStringView typed)
{
    const QString& refusal = begin ? wrong_begin_time : wrong_end_time;
    const std::optional<datetime> time = parse_datetime(typed.trimmed());
    // Only an end is measured against the present; a start is held back by the end, where there is
    // one, and by the need for a receipt after it.
    if (!time || (!begin && *time > now()))
        return refuse_value(refusal);
    // The search is bounded by the other end. With receipts at 08:30 and 09:20 and an end of
    // 12:00, a typed start of 09:00 takes the number of the 09:20 receipt, while the start itself
    // stays 09:00.
    const lookup<QString> number = number_at(books, begin ? condition_column::begin : condition_column::end,
                                             *time, begin ? row.end : row.begin);
    if (number.failed)
        return {};
    if (!number.found || (begin ? row.end && *time >= *row.end : row.begin && *time <= *row.begin))
        return refuse_value(refusal);
    (begin ? row.begin : row.end) = time;
    (begin ? row.begin_number : row.end_number) = number.found;
    return accept_value(std::move(row));
}

} // namespace

lookup<QString> number_at(transaction& books, condition_column bound, datetime at,
                          std::optional<datetime> other)
{
    parameters given{at};
    given.emplace_back(other);
    return look_up_text(books, bound == condition_column::begin ? first_number_from : last_number_to, given);
}

// Measures against settlements of every kind, not just daily ones. With none stored the inner MAX
// is null, the comparison holds for no receipt, and nothing is found.
lookup<datetime> first_unsettled_receipt_before(transaction& books, datetime begin)
{
    return look_up_moment(books, first_unsettled_before, {begin});
}

daily_proposal propose_daily(transaction& books)
{
    const lookup<datetime> latest = look_up_moment(books, latest_daily_end);
    if (latest.failed)
        return {};
    if (!latest.found)
        return {.outcome = daily_proposal::outcome::first_use,
                .notice = "您是第一次使用每日结帐,请手工输入结帐时间或发票编号!"};

    // The comparison is strictly later, so a receipt at the very moment the latest settlement
    // ended is not proposed a second time.
    const lookup<datetime> first = look_up_moment(books, first_receipt_after, {*latest.found});
    if (first.failed)
        return {};
    // The numbers start as empty text rather than null, so `first_empty` passes over them and
    // points at the missing start when no receipt follows.
    condition_row row{.begin = first.found, .end = now(), .begin_number = "", .end_number = ""};
    if (row.begin) {
        const lookup<QString> begin_number = number_at(books, condition_column::begin, *row.begin, {});
        const lookup<QString> end_number = number_at(books, condition_column::end, *row.end, row.begin);
        if (begin_number.failed || end_number.failed)
            return {};
        row.begin_number = begin_number.found.value_or("");
        row.end_number = end_number.found.value_or("");
    }
    return {.outcome = daily_proposal::outcome::proposed, .row = std::move(row)};
}

condition_check check_daily(transaction& books, const condition_row& row, condition_column column,
                            QStringView typed)
{
    switch (column) {
    case condition_column::begin_number:
        return check_number(books, row, true, typed.toString());
    case condition_column::end_number:
        return check_number(books, row, false, typed.toString());
    case condition_column::begin:
        return check_time(books, row, true, typed);
    case condition_column::end:
        return check_time(books, row, false, typed);
    }
    // Reached only by a value outside the four columns; the default answer is `failed`, so nothing
    // is accepted.
    return {};
}

} // namespace desk
