/*
 * Turns a pending user change into one `modified`, cleared first so that a nested call raises
 * nothing.
 */
#include "runtime/ui/edit_control.h"

namespace vx {

void edit_control::finish_editing()
{
    if (!changed_)
        return;
    changed_ = false;
    modified();
}

} // namespace vx
