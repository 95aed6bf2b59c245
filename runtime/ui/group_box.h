#pragma once

#include "runtime/ui/control.h"

namespace vx {

/// A titled frame drawn behind the controls that lie inside it; it holds none of them.
class group_box : public control {
public:
    group_box(control_host& host, QString name);

    QString text() const override;
    void set_text(const QString& text) override;
};

} // namespace vx
