#pragma once

#include "app/charging/notice.h"
#include "app/common/desk.h"

namespace desk {

/// Shows a rule's notice to the cashier in a message box, and returns once it is answered.
void tell(const notice& shown);

} // namespace desk
