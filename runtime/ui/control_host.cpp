#include "runtime/ui/control_host.h"

#include "runtime/ui/control.h"

#include <QWidget>

#include <algorithm>

namespace vx {

control_host::~control_host() = default;

void control_host::adopt(control& child)
{
    child.widget()->setParent(surface());
    // A control made now comes behind those that keep in front.
    for (control* made : controls_)
        if (made->bring_to_top_)
            made->widget()->raise();
}

void control_host::release(control& /*child*/) {}

} // namespace vx
