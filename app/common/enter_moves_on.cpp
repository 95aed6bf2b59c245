/*
 * Swaps an Enter for a Tab sent to the same control.
 */
#include "app/common/enter_moves_on.h"

namespace desk {

long enter_moves_on(control& typed_into, key pressed)
{
    if (pressed != key::enter)
        return 0;
    typed_into.send_key(key::tab);
    return 1;
}

} // namespace desk
