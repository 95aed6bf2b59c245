#pragma once

#include "app/common/desk.h"
#include "runtime/ui/control.h"

namespace desk {

/// Enter moves the focus on as Tab does: cashiers type a form top to bottom and end each field with
/// Enter. Called by a control's `keydown` after its base's; answers what that event answers, 1 where
/// the key was Enter and was sent on as a Tab, 0 for any other key.
long enter_moves_on(control& typed_into, key pressed);

} // namespace desk
