#pragma once

#include "app/common/desk.h"
#include "runtime/core/calendar.h"

#include <QString>

#include <optional>

namespace desk {

/// What sets the daily, monthly and yearly settlements apart. Each kind is one row of this table; the
/// screens and the ledger run the same steps for all three and read their differences from here.
struct settlement_kind {
    /// The pickers' kind code (jiezhangxiangmu): "R" day, "Y" month, "N" year.
    QString code;
    /// LENGTH(标志) of this kind's rows in 结帐记录: 8 "YYYYMMDD", 6 "YYYYMM", 4 "YYYY".
    int flag_length = 0;
    /// The length of the flags of the rows that a roll-up adds up: 8 for a month, 6 for a year. 0 for a
    /// day, which adds up the charge lines of its period.
    int lower_length = 0;

    /// The pickers' edit mask.
    QString mask;
    /// The proposed day, month or year as the date picker is handed it.
    QString proposal_format;
    /// The day, month or year proposed to book a period under that ends at `end`.
    date (*propose)(datetime end) = nullptr;
    QString settle_prompt;
    /// The period picker of the records list proposes from this many days before today.
    int find_days = 0;
    QString find_prompt;

    /// The report's title is the flag in words followed by one of these.
    QString title_after_settling;
    QString title_on_reprint;

    /// A day's flag must follow the flags of every kind, a later month's or year's too; a roll-up's only
    /// those of its own kind.
    bool follows_every_kind = false;
    /// The daily settlement refuses a future day before it looks for duplicates; the roll-ups the
    /// other way round, so that a month both settled and to come is called a duplicate.
    bool future_checked_first = false;
    QString future_refusal;
    /// Refuses a start after the first row of the lower kind that no roll-up of this kind holds yet: that
    /// row and those up to the start would be left out of every roll-up.
    QString begin_omission_refusal;
    /// Refuses an end after the latest row of the lower kind: the days after it would never be rolled up.
    QString end_omission_refusal;
    /// A roll-up's range ends on a lower flag that ends in these characters, and is not proposed to end
    /// elsewhere: a year's on a December. A year settled before its December is rolled up would leave
    /// December to the next year, and every later year a month behind its flag. Empty: any end will do.
    QString closing_lower;
    QString closing_refusal;
    /// Refuses the deletion of a row that a later row of its kind follows.
    QString delete_refusal;

    QString sheet_title;
    QString panel_text;

    bool rolls_up() const { return lower_length != 0; }
};

extern const settlement_kind daily_settlement;
extern const settlement_kind monthly_settlement;
extern const settlement_kind yearly_settlement;

/// The flag length of the kind that rolls `kind` up: 6 for a day, 4 for a month, 0 for a year.
int rolled_up_into(const settlement_kind& kind);

/// The kind of a picker code, exactly as written; null for any other code.
const settlement_kind* kind_of_code(QStringView code);

/// A day as a flag of `length` characters (8, 6 or 4): 20100503, 201005 or 2010.
QString flag_of(date day, int length);
/// The first day of the day, month or year that a flag of 8, 6 or 4 digits names; nothing for other text.
std::optional<date> first_day_of_flag(QStringView flag);
/// The flag that a picker's text names: a day read as a date, a month as "2010-05" (201005), a year as
/// "2010" or as the whole date it was proposed as ("2010-01-01" is 2010). Nothing for any other text,
/// such as an emptied field or a month "2026-13-01", whose first four characters and last two would
/// name a month it does not show.
std::optional<QString> flag_from_picker(const settlement_kind& kind, QStringView text);
/// 2010年05月03日, 2010年05月 or 2010年: a flag as the records list and the report's title show it.
QString flag_in_words(QStringView flag);
/// The report's title for a settlement of this flag.
QString report_title(const settlement_kind& kind, QStringView flag, bool reprint);

} // namespace desk
