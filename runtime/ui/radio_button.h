#pragma once

#include "runtime/ui/check_box.h"

namespace vx {

/// One of several choices: checking it unchecks the other radio buttons on the same host.
class radio_button : public check_box {
public:
    radio_button(control_host& host, QString name);
};

} // namespace vx
