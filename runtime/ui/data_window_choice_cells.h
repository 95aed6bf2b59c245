#pragma once

#include "runtime/data/data_store.h"

#include <QRectF>

class QPainter;
class QWidget;

namespace vx {

/// Draws the cells of radio-button and check-box columns in a detail row as the buttons that they are,
/// over what the band painter wrote there, in the style of `look`. `origin` is the row's top-left corner.
void paint_choice_cells(QPainter& painter, const data_store& store, int row, QPointF origin,
                        const QWidget& look);

/// Whether the definition has such cells at all.
bool has_choice_cells(const data_object& definition);

} // namespace vx
