/*
 * Leaves all the positioning to the window's own centre().
 */
#include "app/shell/fc_centerwin.h"

namespace desk {

void fc_centerwin(vx::window& window)
{
    window.centre();
}

} // namespace desk
