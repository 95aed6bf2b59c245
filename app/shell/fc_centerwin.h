#pragma once

#include "runtime/ui/window.h"

namespace desk {

/// Puts a window in the middle of the screen, a sheet in the middle of its frame's client area.
void fc_centerwin(vx::window& window);

} // namespace desk
