#pragma once

#include "runtime/core/expression.h"
#include "runtime/data/stored_row.h"

namespace vx {

/// Sort criteria: "name a, other d" or "#2 d". Each name is a column, a computed field or any
/// expression over them; "a" (the default) ascends and "d" descends. Texts compare in dictionary order,
/// Chinese by pinyin; null comes first when ascending. Rows that compare equal keep their order.
class sort_order {
public:
    /// Nothing for a malformed text; "#n" names the definition's column n.
    static std::optional<sort_order> parse(QStringView text, const data_object& definition,
                                           const expression_source& source);

    /// Orders `rows`, which the source reads as its rows 1, 2, ... while this runs.
    void apply(row_list& rows, const expression_source& source) const;

private:
    struct key {
        expression formula;
        bool descending = false;
    };
    std::vector<key> keys_;
};

} // namespace vx
