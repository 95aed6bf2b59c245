#pragma once

#include "app/common/desk.h"
#include "runtime/core/calendar.h"

#include <QString>

#include <optional>
#include <utility>

namespace desk {

/// The one row of a settlement condition panel: the period to settle and the first and last invoice
/// numbers it covers. The daily panel holds moments; the monthly panel days and the yearly panel months,
/// each as the midnight of its first day. Empty where the panel holds no value (null).
struct condition_row {
    std::optional<datetime> begin;
    std::optional<datetime> end;
    std::optional<QString> begin_number;
    std::optional<QString> end_number;

    bool complete() const { return begin && end && begin_number && end_number; }
};

enum class condition_column { begin, end, begin_number, end_number };

/// The first field of the row left empty, in the order the operator fills them: the times, then the
/// numbers. Nothing for a complete row.
inline std::optional<condition_column> first_empty(const condition_row& row)
{
    if (!row.begin)
        return condition_column::begin;
    if (!row.end)
        return condition_column::end;
    if (!row.begin_number)
        return condition_column::begin_number;
    if (!row.end_number)
        return condition_column::end_number;
    return std::nullopt;
}

/// How the books answer a value, a settle or a deletion.
enum class verdict {
    accepted,
    refused, ///< with a notice titled 提示 that says why
    failed,  ///< a statement failed: nothing is taken, nothing is stored
};

/// The answer to a value typed into a condition panel.
struct [[nodiscard]] condition_check {
    enum verdict verdict = verdict::failed;
    QString notice;
    /// Where accepted: the row with the typed value and the value it fills in beside it.
    condition_row row;
};

/// What a refused start or end says, whatever the kind of settlement.
inline const QString wrong_begin_time = "您输入的开始时间错误,请重新输入!";
inline const QString wrong_end_time = "您输入的截止时间错误,请重新输入!";

/// The typed value is refused; `notice` says why.
inline condition_check refuse_value(const QString& notice)
{
    return {.verdict = verdict::refused, .notice = notice};
}

/// The typed value is taken, making `row`.
inline condition_check accept_value(condition_row row)
{
    return {.verdict = verdict::accepted, .row = std::move(row)};
}

} // namespace desk
