/*
 * Hands check_box a QRadioButton to work on and adds nothing else.
 */
#include "runtime/ui/radio_button.h"

#include <QRadioButton>

namespace vx {

radio_button::radio_button(control_host& host, QString name)
    : check_box(host, std::move(name), new QRadioButton)
{
}

} // namespace vx
