#pragma once

#include <QRect>
#include <QSizeF>

namespace vx {

/// Where the preview puts its pages, in pixels of the view: one sheet below the other, `gap` apart
/// and from the edges, each centred across where the view is wider. The view scrolls so that a
/// sheet's top stands `gap` below its top edge, so the position of page n is (n − 1) × (height + gap).
struct preview_sheets {
    static constexpr int gap = 16;
    static constexpr int shadow = 4;

    /// One page at the zoom, in pixels.
    QSizeF page;
    int count = 1;

    /// The size of one sheet, whole pixels.
    QSize sheet_size() const;
    /// Page `number` (from 1) in the pixels of the whole stack, for a view of size `shown`.
    QRect sheet(int number, QSize shown) const;
    /// The whole stack with its gaps.
    QSize extent() const;
    /// The page at the top of the view scrolled to `position`; the last one where the view has been
    /// scrolled to its end (`maximum`, above 0), though the last page's top may not reach the top.
    int page_at(int position, int maximum) const;
};

} // namespace vx
