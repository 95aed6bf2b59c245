/*
 * Turns page numbers into pixel rectangles in one stack, and a scroll position back into a page
 * number; both directions use the same rounded sheet_size, so they agree.
 */
#include "runtime/ui/print_preview_sheets.h"

#include <algorithm>
#include <cmath>

namespace vx {

QSize preview_sheets::sheet_size() const
{
    return {std::max(static_cast<int>(std::lround(page.width())), 1),
            std::max(static_cast<int>(std::lround(page.height())), 1)};
}

QRect preview_sheets::sheet(int number, QSize shown) const
{
    const QSize size = sheet_size();
    const int left = std::max(gap, (shown.width() - size.width()) / 2);
    const int top = gap + (number - 1) * (size.height() + gap);
    return {QPoint(left, top), size};
}

QSize preview_sheets::extent() const
{
    const QSize size = sheet_size();
    return {size.width() + 2 * gap, count * (size.height() + gap) + gap};
}

int preview_sheets::page_at(int position, int maximum) const
{
    if (maximum > 0 && position >= maximum)
        return count;
    // With sheets 100 high the step is 116: position 115 is still page 1, 116 is page 2.
    return std::clamp(position / (sheet_size().height() + gap) + 1, 1, count);
}

} // namespace vx
