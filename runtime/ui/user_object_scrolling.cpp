#include "runtime/ui/user_object_scrolling.h"

#include "runtime/ui/dispatch.h"

#include <QApplication>
#include <QFrame>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace vx {

namespace {

scroll_code code_of(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return scroll_code::line_up;
    case QAbstractSlider::SliderSingleStepAdd:
        return scroll_code::line_down;
    case QAbstractSlider::SliderPageStepSub:
        return scroll_code::page_up;
    case QAbstractSlider::SliderPageStepAdd:
        return scroll_code::page_down;
    case QAbstractSlider::SliderToMinimum:
        return scroll_code::top;
    case QAbstractSlider::SliderToMaximum:
        return scroll_code::bottom;
    default:
        return scroll_code::thumb_track;
    }
}

} // namespace

user_object_scrolling::user_object_scrolling(user_object& owner) : owner_(owner) {}

void user_object_scrolling::show(axis along, bool on)
{
    state& bar = axes_[along];
    if (on == (bar.bar != nullptr))
        return;
    if (!on) {
        if (bar.position != 0)
            scroll_to(along, 0, scroll_code::top);
        delete bar.bar.data();
        refresh();
        return;
    }
    bar.bar = new QScrollBar(along == across ? Qt::Horizontal : Qt::Vertical, owner_.widget());
    bar.bar->setObjectName(owner_.name() + (along == across ? "_hscroll" : "_vscroll"));
    bar.bar->setFocusPolicy(Qt::NoFocus);
    QObject::connect(bar.bar, &QAbstractSlider::actionTriggered,
                     [this, along](int action) { axes_[along].code = code_of(action); });
    QObject::connect(bar.bar, &QAbstractSlider::valueChanged, [this, along](int value) {
        if (!telling_)
            scroll_to(along, value, std::exchange(axes_[along].code, scroll_code::thumb_track));
    });
    bar.bar->show();
    refresh();
}

void user_object_scrolling::set_steps(axis along, scroll_steps steps)
{
    axes_[along].steps = steps;
    refresh();
}

void user_object_scrolling::refresh()
{
    if (telling_ || (!shown(across) && !shown(down)))
        return;
    auto* frame = qobject_cast<QFrame*>(owner_.widget());
    const int border = frame ? frame->frameWidth() : 0;
    const int thickness = owner_.widget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const rect outer = owner_.pixels();
    // What lies beside the bars, in pixels of the frame.
    const int view_width = std::max(0, outer.width - 2 * border - (shown(down) ? thickness : 0));
    const int view_height = std::max(0, outer.height - 2 * border - (shown(across) ? thickness : 0));
    if (shown(across))
        axes_[across].bar->setGeometry(border, border + view_height, view_width, thickness);
    if (shown(down))
        axes_[down].bar->setGeometry(border + view_width, border, thickness, view_height);

    // The far edges of the shown controls, from the start of the contents.
    int right = 0;
    int bottom = 0;
    for (const control* child : owner_.controls()) {
        if (!child->visible() || child->width() <= 0 || child->height() <= 0)
            continue;
        right = std::max(right, child->x() + child->width() + axes_[across].position);
        bottom = std::max(bottom, child->y() + child->height() + axes_[down].position);
    }
    const std::array<int, 2> beyond{right - x_to_units(border + view_width),
                                    bottom - y_to_units(border + view_height)};
    for (axis along : {across, down}) {
        state& bar = axes_[along];
        if (!bar.bar)
            continue;
        bar.limit = std::max(0, beyond[along]);
        telling_ = true;
        bar.bar->setRange(0, bar.limit);
        bar.bar->setSingleStep(std::max(1, bar.steps.units_per_line));
        bar.bar->setPageStep(std::max(1, bar.steps.units_per_line * bar.steps.lines_per_page));
        bar.bar->setValue(std::min(bar.position, bar.limit));
        bar.bar->setEnabled(bar.limit > 0);
        telling_ = false;
        // Less to show than was scrolled past: back to the end.
        if (bar.position > bar.limit)
            scroll_to(along, bar.limit, scroll_code::thumb_position);
    }
    raise_bars();
}

void user_object_scrolling::raise_bars()
{
    for (const state& bar : axes_)
        if (bar.bar)
            bar.bar->raise();
}

bool user_object_scrolling::wheel(QWheelEvent& event)
{
    QScrollBar* turned = shown(down) ? axes_[down].bar.data() : axes_[across].bar.data();
    if (!turned)
        return false;
    QApplication::sendEvent(turned, &event);
    return true;
}

void user_object_scrolling::scroll_to(axis along, int position, scroll_code code)
{
    state& bar = axes_[along];
    const int moved = position - bar.position;
    if (moved == 0 && code == scroll_code::thumb_track)
        return;
    bar.position = position;
    telling_ = true;
    if (bar.bar)
        bar.bar->setValue(position);
    const std::vector<control*> children = owner_.controls();
    for (control* child : children) {
        if (along == across)
            child->set_x(child->x() - moved);
        else
            child->set_y(child->y() - moved);
    }
    dispatch([&] {
        if (along == across)
            owner_.hscroll(static_cast<unsigned>(code), position);
        else
            owner_.vscroll(static_cast<unsigned>(code), position);
    });
    telling_ = false;
}

} // namespace vx
