/*
 * Shows a drop-down's entries in a popup and reports the chosen one through a callback. `open`
 * sizes and places the window, then `highlight` scrolls by moving `first_`, the entry at the top.
 * Painting and hit testing both walk down from `first_` adding up entry heights, so they must
 * start at the same `edge` to agree on which entry is where. Closing goes through `pick`, where 0
 * means that nothing was chosen.
 */
#include "runtime/ui/data_window_drop_down_list.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

constexpr int edge = 1;

} // namespace

drop_down_list::drop_down_list(choice_source& choices, std::function<void(int entry)> picked)
    : QWidget(nullptr, Qt::Popup), choices_(choices), picked_(std::move(picked))
{
    setFocusPolicy(Qt::StrongFocus);
    // The owner keeps this widget and opens it again and again, so closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void drop_down_list::open(QWidget& cell, int width, int highlighted)
{
    const int count = choices_.count();
    double height = 0;
    for (int entry = 1; entry <= std::min(count, shown_at_most); ++entry)
        height += choices_.height(entry);
    setFont(cell.font());
    const int total = static_cast<int>(std::ceil(height)) + 2 * edge;
    QPoint below = cell.mapToGlobal(QPoint(0, cell.height()));
    // Where the list would pass the bottom of the screen, it opens upwards, with its lower edge at
    // the cell's top.
    if (const QScreen* screen = cell.screen(); screen && below.y() + total > screen->geometry().bottom())
        below = cell.mapToGlobal(QPoint(0, -total));
    // At least as wide as the field, and wide enough for every entry to show whole, up to the screen's
    // edge: a list that would cross it moves left rather than cut its entries.
    const int needed = static_cast<int>(std::ceil(choices_.width())) + 2 * edge;
    int across = std::max({width, needed, 16});
    if (const QScreen* screen = cell.screen()) {
        const QRect room = screen->availableGeometry();
        // The width is cut to the screen before the clamp below, whose upper bound would otherwise
        // fall under its lower one. On a screen from 0 to 1919, a list 300 wide starts at 1620 at
        // the latest.
        across = std::min(across, room.width());
        below.setX(std::clamp(below.x(), room.left(), room.right() + 1 - across));
    }
    setGeometry(below.x(), below.y(), across, std::max(total, 8));
    first_ = 1;
    // Comes after `setGeometry`, because `highlight` reads the window's height to decide how far
    // to scroll.
    highlight(std::clamp(highlighted, 0, count));
    show();
    setFocus(Qt::PopupFocusReason);
}

int drop_down_list::entry_at(double y)
{
    double top = edge;
    for (int entry = first_; entry <= choices_.count(); ++entry) {
        const double bottom = top + choices_.height(entry);
        if (y >= top && y < bottom)
            return entry;
        if (top > height())
            break;
        top = bottom;
    }
    return 0;
}

void drop_down_list::highlight(int entry)
{
    highlighted_ = entry;
    if (entry > 0 && entry < first_) {
        first_ = entry;
    } else if (entry > 0) {
        // Keep the entries from the first shown down to this one within the list.
        const double room = height() - 2 * edge;
        double used = 0;
        int top = entry;
        // Walks up from the entry until the room is used. With entries 16 high, a room of 160 and
        // `first_` 1, entry 12 fits together with 3 to 11, the walk stops at 2, and `first_`
        // becomes 3. An entry taller than the room is put at the top.
        for (; top >= first_; --top) {
            used += choices_.height(top);
            if (used > room)
                break;
        }
        if (top >= first_)
            first_ = std::min(top + 1, entry);
    }
    update();
}

void drop_down_list::pick(int entry)
{
    // Hides before the callback, so the popup is gone when the editor reacts.
    hide();
    if (entry > 0)
        picked_(entry);
}

void drop_down_list::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    double top = edge;
    for (int entry = first_; entry <= choices_.count() && top < height(); ++entry) {
        const double tall = choices_.height(entry);
        const QRectF box(edge, top, width() - 2 * edge, tall);
        painter.save();
        painter.setClipRect(box);
        choices_.paint(painter, entry, box);
        if (entry == highlighted_) {
            // The difference with white inverts the colours already painted, which marks the entry
            // whatever its own colours are.
            painter.setCompositionMode(QPainter::CompositionMode_Difference);
            painter.fillRect(box, Qt::white);
        }
        painter.restore();
        top += tall;
    }
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void drop_down_list::keyPressEvent(QKeyEvent* event)
{
    const int count = choices_.count();
    const int page = shown_at_most - 1;
    switch (event->key()) {
    case Qt::Key_Down:
        highlight(std::min(highlighted_ + 1, count));
        break;
    case Qt::Key_Up:
        // The lower bound is 1, or 0 for a list without entries, so an empty list never highlights
        // anything.
        highlight(std::max(highlighted_ - 1, std::min(count, 1)));
        break;
    case Qt::Key_PageDown:
        highlight(std::min(highlighted_ + page, count));
        break;
    case Qt::Key_PageUp:
        highlight(std::max(highlighted_ - page, std::min(count, 1)));
        break;
    case Qt::Key_Home:
        highlight(std::min(count, 1));
        break;
    case Qt::Key_End:
        highlight(count);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        pick(highlighted_);
        break;
    case Qt::Key_Escape:
        pick(0);
        break;
    default:
        // Searches by this key alone, without the letters typed before it, and only moves the
        // highlight; Enter still has to pick.
        if (const int found = choices_.find_prefix(event->text()); found > 0)
            highlight(found);
        break;
    }
    event->accept();
}

void drop_down_list::mousePressEvent(QMouseEvent* event)
{
    // A popup also receives clicks made outside it, and those close it.
    if (!rect().contains(event->position().toPoint())) {
        pick(0);
        return;
    }
    pick(entry_at(event->position().y()));
}

void drop_down_list::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y() / 120;
    // With 25 entries the top one is at most 16, which leaves ten to show. The highlight stays on
    // its entry even when that scrolls out of view.
    first_ = std::clamp(first_ - steps, 1, std::max(1, choices_.count() - shown_at_most + 1));
    update();
    event->accept();
}

} // namespace vx
