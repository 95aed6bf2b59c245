#pragma once

#include <QString>

#include "app/common/desk.h"

namespace desk {

/// The settlement period picker's parameter and answer: the settlements of a kind to list.
struct stru_jiezhangshijianduan {
    /// "R" day, "Y" month, "N" year.
    QString jiezhangxiangmu;
    /// In: "YYYY-MM-DD" texts. Out: flags of the kind, the bounds of the records list.
    QString bshijian;
    QString eshijian;
    /// The prompt below the fields.
    QString tishi;
};

} // namespace desk
