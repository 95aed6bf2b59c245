/*
 * Wraps the runtime's question box so that only its first button counts as consent.
 */
#include "app/common/questions.h"

#include "runtime/ui/message_box.h"

namespace desk {

bool ask_before_destroying(const QString& question)
{
    constexpr int no = 2;
    return message_box("提示", question, box_icon::question, box_buttons::yes_no, no) == 1;
}

} // namespace desk
