/*
 * Fetches, measures and paints the reports that stand inside a row. nested_for() finds or reads a
 * report by its arguments; nested_height() and paint_nested() then drive its own painter through
 * the same sequence of bands. Both set the inner factor first, because a kept report may last have
 * been used at another scale.
 */
#include "runtime/paint/band_painter_state.h"

#include <QPainter>

namespace vx {

// The returned pointer holds until a later call empties the map, so use it before asking for
// another report.
nested_report* band_painter::state::nested_for(const compiled_object& object, position at)
{
    parameters arguments;
    // The separator keeps neighbouring parts apart: arguments "ab", "c" and "a", "bc" give
    // different keys.
    QString key = object.definition->name + QChar(0x1f) + object.definition->text;
    for (const std::optional<expression>& argument : object.arguments) {
        // A blank argument still passes an empty value, so that those after it keep their places.
        arguments.push_back(argument ? evaluated(*argument, at) : value());
        key += QChar(0x1f) + arguments.back().text();
    }
    const auto found = nested.find(key);
    if (found != nested.end()) {
        return found->second.painter ? &found->second : nullptr;
    }
    if (nested.size() >= nested_kept) {
        nested.clear();
    }
    // The entry is made before the definition is checked, so a report without one is remembered by
    // its missing painter and not tried again at each row.
    nested_report& report = nested[key];
    auto inner = std::make_unique<data_store>(object.definition->text);
    if (!inner->has_definition()) {
        return nullptr;
    }
    if (transaction* database = store.connection()) {
        inner->set_transaction(*database);
        if (inner->retrieve(arguments) < 0) {
            inner->reset();
        }
    }
    report.store = std::move(inner);
    // The painter refers to the store, so the store must be in place first.
    report.painter = std::make_unique<band_painter>(*report.store, target);
    return &report;
}

double band_painter::state::nested_height(nested_report& report, double scale, position at)
{
    state& inner = *report.painter->state_;
    inner.factor = scale;
    const int rows = inner.store.row_count();
    // Row 1 where there are rows, otherwise row 0, at which columns show empty.
    const position first{std::min(rows, 1), at.page, at.page_count};
    double total = inner.height(band::header, first, nullptr) + inner.height(band::footer, first, nullptr);
    for (int row = 1; row <= rows; ++row) {
        total += inner.height(band::detail, {row, at.page, at.page_count}, nullptr);
    }
    return total + inner.height(band::summary, {rows, at.page, at.page_count}, nullptr);
}

void band_painter::state::paint_nested(QPainter& painter, nested_report& report, const QRectF& box,
                                       double scale, position at)
{
    state& inner = *report.painter->state_;
    inner.factor = scale;
    const int rows = inner.store.row_count();
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    QPointF origin = box.topLeft();
    const auto paint = [&](band which, int row) {
        const position here{row, at.page, at.page_count};
        // Measured at the same position and factor as it is painted, so the next band starts
        // exactly where this one ends.
        const double height = inner.height(which, here, nullptr);
        inner.paint_band(painter, which, here, origin);
        origin.ry() += height;
    };
    paint(band::header, std::min(rows, 1));
    for (int row = 1; row <= rows; ++row) {
        paint(band::detail, row);
    }
    paint(band::summary, rows);
    // The footer follows straight after the summary, not at the foot of the box.
    paint(band::footer, std::min(rows, 1));
    painter.restore();
}

} // namespace vx
