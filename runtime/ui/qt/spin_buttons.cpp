/*
 * Draws two stacked buttons as a child of the field and turns mouse presses into calls of the step
 * function. A press records its direction in pressed_, steps once and starts the timer; timeouts
 * step again until the release clears the direction and stops the timer. Painting reads pressed_
 * too, to show the held half sunken. The position is worked out only in follow_field(), which must
 * be called again when the field's size or frame changes.
 */
#include "runtime/ui/qt/spin_buttons.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>

#include <algorithm>

namespace vx {

namespace {

/// The first step repeats after this long held down, then at the shorter interval.
constexpr int first_repeat_ms = 400;
constexpr int repeat_ms = 80;

int frame_width(const QWidget& field)
{
    // Only a line edit with its frame on counts as framed; beside any other field the buttons
    // reach the very edge.
    const auto* edit = qobject_cast<const QLineEdit*>(&field);
    return edit && edit->hasFrame()
               ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field)
               : 0;
}

} // namespace

spin_buttons::spin_buttons(QWidget& field, std::function<void(int)> step)
    : QWidget(&field), step_(std::move(step)), repeat_(new QTimer(this))
{
    setFocusPolicy(Qt::NoFocus);
    // Without a cursor of its own, a child shows its parent's, which over a line edit is the text
    // beam.
    setCursor(Qt::ArrowCursor);
    QObject::connect(repeat_, &QTimer::timeout, this, [this] {
        // The timer starts with the long delay and changes to the short one at its first timeout,
        // so steps come at about 0, 400, 480 and 560 ms.
        repeat_->setInterval(repeat_ms);
        if (pressed_ != 0)
            step_(pressed_);
    });
    follow_field();
}

int spin_buttons::width_for(const QWidget& field)
{
    // Three fifths of the height, kept between 12 and 17: a height of 24 gives 14, 40 gives 17 and
    // 15 gives 12.
    return std::clamp(field.height() * 3 / 5, 12, 17);
}

void spin_buttons::follow_field()
{
    const QWidget& field = *parentWidget();
    const int frame = frame_width(field);
    const int width = width_for(field);
    // A field 100 wide and 24 high with a frame of 2 gets buttons 14 wide and 20 high at x 84. A
    // field lower than its two frame edges gives height 0, not a negative one.
    setGeometry(field.width() - frame - width, frame, width, std::max(0, field.height() - 2 * frame));
}

int spin_buttons::direction_at(int y) const
{
    // The same split as in paintEvent: at height 21 rows 0 to 9 step up and rows 10 to 20 step
    // down.
    return y < height() / 2 ? 1 : -1;
}

void spin_buttons::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int half = height() / 2;
    for (const int direction : {1, -1}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = direction > 0 ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
        button.state |= pressed_ == direction ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption arrow = button;
        arrow.rect = button.rect.adjusted(2, 1, -2, -1);
        style()->drawPrimitive(direction > 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }
}

void spin_buttons::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    // The buttons take no focus themselves, so the press passes it to the field, and does so
    // before the step runs.
    if (parentWidget()->focusPolicy() != Qt::NoFocus)
        parentWidget()->setFocus(Qt::MouseFocusReason);
    pressed_ = direction_at(event->position().toPoint().y());
    update();
    step_(pressed_);
    repeat_->start(first_repeat_ms);
}

void spin_buttons::mouseReleaseEvent(QMouseEvent*)
{
    pressed_ = 0;
    repeat_->stop();
    update();
}

} // namespace vx
