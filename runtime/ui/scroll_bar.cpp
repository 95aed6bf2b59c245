/*
 * Wraps a QScrollBar and passes the user's moves to moved() through dispatch(). The program's own
 * changes raise setting_ while they run, so the valueChanged signals they cause are not reported.
 */
#include "runtime/ui/scroll_bar.h"

#include "runtime/ui/dispatch.h"

#include <QScrollBar>

namespace vx {

scroll_bar::scroll_bar(control_host& host, QString name, orientation along)
    : control(host, std::move(name),
              new QScrollBar(along == orientation::horizontal ? Qt::Horizontal : Qt::Vertical))
{
    auto* bar = static_cast<QScrollBar*>(widget());
    bar->setRange(min_, max_);
    bar->setFocusPolicy(Qt::NoFocus);
    QObject::connect(bar, &QScrollBar::valueChanged, [this](int value) {
        if (!setting_)
            dispatch([&] { moved(value); });
    });
}

void scroll_bar::set_range(int min, int max)
{
    min_ = min;
    max_ = max;
    // A new range can move the value: at 80, a range of 0 to 50 pulls it to 50 and emits
    // valueChanged.
    setting_ = true;
    static_cast<QScrollBar*>(widget())->setRange(min, max);
    setting_ = false;
}

int scroll_bar::scroll_position() const
{
    return static_cast<QScrollBar*>(widget())->value();
}

void scroll_bar::set_scroll_position(int position)
{
    setting_ = true;
    // Qt holds the value within the range, so scroll_position() may answer another number than was
    // set.
    static_cast<QScrollBar*>(widget())->setValue(position);
    setting_ = false;
}

} // namespace vx
