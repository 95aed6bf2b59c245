#pragma once

#include <QString>

/// One item that the find/filter dialog may search: a column of the data window and its type.
struct stru_chazhao_xiangmutype {
    QString xiangmu; ///< the column's name, listed and pasted unchanged into the condition
    /// The column's type as the data window names it. Its first four characters choose the condition:
    /// "char" containment; "date" a date range, a date-time range when it ends in "time"; "deci",
    /// "long" or "numb" a numeric range; "time" a time range.
    QString xmtype;

    bool operator==(const stru_chazhao_xiangmutype&) const = default;
};
