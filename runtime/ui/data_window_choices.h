#pragma once

#include "runtime/data/data_store.h"

#include <QRectF>

#include <memory>
#include <optional>

class QPainter;

namespace vx {

/// The values that a drop-down offers: the codes of a code table, or the rows of a child data window.
/// Entries count from 1. Heights and boxes are in dots.
class choice_source {
public:
    virtual ~choice_source() = default;

    virtual int count() const = 0;
    /// The value that the column takes for an entry.
    virtual value data(int entry) const = 0;
    /// What the cell shows for an entry.
    virtual QString display(int entry) const = 0;
    virtual double height(int entry) = 0;
    /// How wide the open list must be to show every entry whole, in dots.
    virtual double width() const = 0;
    /// Draws an entry as the open list shows it.
    virtual void paint(QPainter& painter, int entry, const QRectF& box) = 0;

    /// The entry that stands for a value; 0 for none.
    int find_data(const value& held) const;
    /// The first entry whose value or shown text begins with `typed`, letters in either case; 0 for none.
    int find_prefix(const QString& typed) const;
    /// The value of the entry whose shown text, or else whose value, is `typed`; nothing for none.
    std::optional<value> resolve(const QString& typed) const;
};

/// The entries for a column object whose edit style is a code table or a child data window. A child
/// without rows, or one that cannot be read, offers nothing. `store` must outlive them.
std::unique_ptr<choice_source> make_choices(data_store& store, const object_definition& object);

} // namespace vx
