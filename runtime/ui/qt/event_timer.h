#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace vx::qt {

/// The timer behind the `set_timer` of a window and of a control: calls `tick` from the event loop
/// every `seconds`, counted afresh from now; 0 or less stops it. The timer is made on the first call
/// and kept in `held`, whose owner it then lives as long as; `tick` is the one given then.
void run_every(std::unique_ptr<QTimer>& held, double seconds, const std::function<void()>& tick);

} // namespace vx::qt
