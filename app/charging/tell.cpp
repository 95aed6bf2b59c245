/*
 * Shows a notice as a message box, its stop flag choosing the icon.
 */
#include "app/charging/tell.h"

#include "runtime/ui/message_box.h"

namespace desk {

void tell(const notice& shown)
{
    (void)message_box(shown.title, shown.text, shown.stop ? box_icon::stop_sign : box_icon::information);
}

} // namespace desk
