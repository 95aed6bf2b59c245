#include "runtime/ui/control_host.h"

#include "runtime/ui/control.h"

#include <QWidget>

#include <algorithm>

namespace vx {

control_host::~control_host() = default;

void control_host::adopt(control& child)
{
    child.widget()->setParent(surface());
}

void control_host::release(control& /*child*/) {}

} // namespace vx
