/*
 * Passes each key to the inherited handler first, Enter included, before sending Tab.
 */
#include "layout/controls/qor_editmask.h"

long qor_editmask::keydown(vx::key pressed, unsigned flags)
{
    const long ordinary = qor_control::keydown(pressed, flags);
    if (pressed != vx::key::enter)
        return ordinary;
    static_cast<void>(send_key(vx::key::tab));
    return 1;
}
