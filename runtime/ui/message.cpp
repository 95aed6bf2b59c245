/*
 * Fills and empties the single message of the application; set clears it first, so text and object
 * exclude each other.
 */
#include "runtime/ui/message.h"

namespace vx {

void message::clear()
{
    text.clear();
    object.reset();
    number = 0;
}

void message::set(const parameter& value)
{
    clear();
    if (value.is_text())
        text = value.text();
    else if (value.is_record())
        object = value.record();
}

message& the_message()
{
    static message one;
    return one;
}

} // namespace vx
