#pragma once

#include <QString>

#include "app/common/desk.h"

namespace desk {

/// The settlement date picker's parameter and answer: the day, month or year to book a settlement under.
struct stru_jiezhangshijian {
    /// "R" day, "Y" month, "N" year.
    QString jiezhangxiangmu;
    /// In: the proposal as date text. Out: the picker's field as it shows it ("2010-05" for a month).
    QString shijian;
    /// The prompt, shown below the field.
    QString tishi;
};

} // namespace desk
