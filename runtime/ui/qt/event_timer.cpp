/*
 * Starts, restarts or drops a repeating timer that the caller holds.
 */
#include "runtime/ui/qt/event_timer.h"

#include <QTimer>

namespace vx::qt {

void run_every(std::unique_ptr<QTimer>& held, double seconds, const std::function<void()>& tick)
{
    if (seconds <= 0) {
        held.reset();
        return;
    }
    if (!held) {
        held = std::make_unique<QTimer>();
        QObject::connect(held.get(), &QTimer::timeout, tick);
    }
    // Starting a running timer begins its interval again; 0.25 seconds becomes 250 ms.
    held->start(static_cast<int>(seconds * 1000));
}

} // namespace vx::qt
