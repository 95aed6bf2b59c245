/*
 * Walks the items' display texts row by row, turning rows from 0 into numbers from 1.
 */
#include "runtime/ui/item_texts.h"

#include <QAbstractItemModel>

#include <algorithm>

namespace vx {

namespace {

QString text_of(const QAbstractItemModel& items, int row)
{
    return items.index(row, 0).data(Qt::DisplayRole).toString();
}

} // namespace

int sorted_place(const QAbstractItemModel& items, const QString& item)
{
    int at = 0;
    // Adding "b" to a, b, c passes both a and b and gives 3.
    while (at < items.rowCount() && text_of(items, at).compare(item) <= 0)
        ++at;
    return at + 1;
}

int first_starting_with(const QAbstractItemModel& items, const QString& start, int after)
{
    // Item `after` is row `after` - 1, so the search starts just past it.
    for (int i = std::max(after, 0); i < items.rowCount(); ++i) {
        if (text_of(items, i).startsWith(start))
            return i + 1;
    }
    return 0;
}

} // namespace vx
