#pragma once

#include "runtime/ui/control.h"
#include "runtime/ui/control_host.h"

namespace vx {

/// A control that holds controls of its own, placed relative to its client area; the desk's panels
/// derive from it. It may also be a page of a tab (see tab.h), whose label is its text.
class user_object : public control, public control_host {
public:
    user_object(control_host& host, QString name);
    window& host_window() override { return parent_window(); }

protected:
    QWidget* surface() override { return widget(); }
};

} // namespace vx
