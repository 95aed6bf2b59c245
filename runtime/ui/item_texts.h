#pragma once

class QAbstractItemModel;
class QString;

namespace vx {

// The searches that a list box and a drop-down list box make alike over the texts of their items.
// Items are counted from 1, as the controls count them.

/// The number an item takes in a sorted list: it goes after every item whose text sorts before it or
/// equal to it.
int sorted_place(const QAbstractItemModel& items, const QString& item);
/// The first item after `after` whose text starts with `start`; 0 where none does.
int first_starting_with(const QAbstractItemModel& items, const QString& start, int after);

} // namespace vx
