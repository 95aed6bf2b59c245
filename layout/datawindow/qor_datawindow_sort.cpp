// Sorting a list by a click on a column's header.

#include "layout/datawindow/qor_datawindow.h"

#include "runtime/data/attribute_text.h"

#include <vector>

namespace {

std::vector<vx::value> values_of(const vx::data_store& rows, int row)
{
    std::vector<vx::value> values;
    const int columns = static_cast<int>(rows.definition().columns.size());
    for (int column = 1; column <= columns; ++column)
        values.push_back(rows.item(row, column));
    return values;
}

/// Where a row stands among the rows before it that hold the same values: 0 for the first such row.
int rank_among_equals(const vx::data_store& rows, int row, const std::vector<vx::value>& values)
{
    int rank = 0;
    for (int before = 1; before < row; ++before)
        rank += values_of(rows, before) == values;
    return rank;
}

/// The row that holds these values, the `rank`-th of those that do.
int row_holding(const vx::data_store& rows, const std::vector<vx::value>& values, int rank)
{
    for (int row = 1; row <= rows.row_count(); ++row) {
        if (values_of(rows, row) == values && rank-- == 0)
            return row;
    }
    return 0;
}

} // namespace

long qor_datawindow::clicked(int xpos, int ypos, int row, const vx::dwobject& dwo)
{
    const long answer = vx::datawindow::clicked(xpos, ypos, row, dwo);
    if (row == 0 && dwo.name.size() >= 2 && dwo.name.back().toUpper() == 'T' &&
        describe(dwo.name + ".text") != u"!" && describe(dwo.name + ".band") == u"header")
        sort_by(dwo.name, dwo.name.chopped(2));
    return answer;
}

void qor_datawindow::sort_by(const QString& header, const QString& column)
{
    const bool again = ordercolumn_ == column;
    sorttype_ = again && sorttype_ == u"a" ? "d" : "a";
    const QString arrow = sorttype_ == u"a" ? "↑" : "↓";
    // The arrow goes on the header's own text, which need not be the column's name (价格_t reads
    // 收费价格), and comes off it again when another header is sorted.
    const QString own = again ? ordertext_ : describe(header + ".text");
    if (!ordercolumn_.isEmpty())
        static_cast<void>(modify(ordercolumn_ + "_t.text=" + vx::modify_value(ordertext_)));
    static_cast<void>(modify(header + ".text=" + vx::modify_value(own + arrow)));
    ordertext_ = own;

    // Equal rows keep their order, so the current row is found again by its values and its place
    // among the rows that hold the same.
    const int current = get_row();
    const bool known = current >= 1 && current <= row_count();
    const std::vector<vx::value> values = known ? values_of(store(), current) : std::vector<vx::value>{};
    const int rank = known ? rank_among_equals(store(), current, values) : 0;
    static_cast<void>(set_sort(column + ' ' + sorttype_));
    sort();
    ordercolumn_ = column;
    if (known) {
        const int now = row_holding(store(), values, rank);
        if (now != current)
            static_cast<void>(set_row(now));
    }
}
