#pragma once

#include "app/common/desk.h"
#include "app/settlement/condition_row.h"
#include "app/settlement/ledger_lookup.h"
#include "app/settlement/settlement_kind.h"
#include "runtime/core/decimal.h"
#include "runtime/sql/transaction.h"

namespace desk {

// The settlement ledger: one row of 结帐记录 per settled day, month or year. A day adds up the lines of
// the receipts that were charged in its period, voided receipts left out; a month adds up its days and
// a year its months. Amounts are exact: a day adds up in whole fen the amounts of its lines, each rounded
// once as its receipt prints it (database/line_amount.h). A stored amount is never worked out again, so a
// receipt voided after its day was settled changes the statistics and the reprints, not the books.

namespace settlement_notice {
inline const QString refused_edit = "您输入的结帐条件有错误,请核对后在结帐!";
inline const QString incomplete = "您输入的结帐条件不完整,请输入完整后在结帐!";
inline const QString duplicate = "您输入的结帐时间可能重复结帐,请核对后再结帐!";
/// Titled 错误; also where a statement failed, so that nothing half-read is stored.
inline const QString failure = "您在结帐时出现错误,请重新结帐!";
} // namespace settlement_notice

/// A row of 结帐记录.
struct settlement_row {
    datetime settled_at{}; ///< 结帐时间, the key
    datetime begin{};
    datetime end{};
    QString begin_number;
    QString end_number;
    QString operator_name;
    std::optional<decimal> amount; ///< 0.00 for a period without lines; empty only in books kept before
    QString flag;
    /// A roll-up's range, as flags of the lower kind; empty for a day.
    QString begin_flag;
    QString end_flag;
};

/// What a settle reads before it asks for the day, month or year to book the period under.
struct [[nodiscard]] settlement_plan {
    enum verdict verdict = verdict::failed;
    QString notice;
    /// The field that a refusal names, where it names one, so that the operator corrects it next.
    std::optional<condition_column> field;
    /// The period: a day's as its conditions give it, a roll-up's from the start of its first lower
    /// settlement to the end of its last.
    datetime begin{};
    datetime end{};
    /// The day, month or year that the kind proposes for it.
    date proposal{};
};

/// Refuses an incomplete condition row. A roll-up whose range holds no lower settlement fails, as the
/// books would not know the period.
settlement_plan plan_settlement(transaction& books, const settlement_kind& kind, const condition_row& row);

struct [[nodiscard]] settlement_outcome {
    enum verdict verdict = verdict::failed;
    QString notice;
    /// As settlement_plan's.
    std::optional<condition_column> field;
    settlement_row row; ///< as stored, where accepted
};

/// Books the conditions' period under `flag` and commits, all under the write lock. A day's period starts
/// at the first receipt after every settled period where one lies before the start typed or proposed, and its
/// numbers are those of its first and last receipt as the books hold them then. Refuses a flag after
/// today's; a flag not after every flag already stored (of any kind for a day, of its own kind for a
/// roll-up); a settlement that holds what one of its kind or above holds already, ends included: a
/// period of time that overlaps theirs (for a day, that starts before theirs has ended), a range that
/// overlaps one of its kind, a flag not after every range of the kind above; a day that ends after the
/// present moment or not after it starts; a roll-up that ends elsewhere than its kind closes on, or whose
/// start or end leaves a lower settlement out of every roll-up. Where the second of now() is taken, 结帐时间
/// is the next free second. On any refusal or failure nothing is stored.
settlement_outcome settle(transaction& books, const settlement_kind& kind, const condition_row& row,
                          const QString& flag, const QString& operator_name);

/// The amount of a period as a day's settlement books it: the lines of receipts not voided.
lookup<decimal> charged_amount(transaction& books, datetime begin, datetime end);
/// The count of receipts voided in a period, which the report states.
lookup<std::int64_t> voided_receipts(transaction& books, datetime begin, datetime end);

} // namespace desk
