#pragma once

#include "runtime/ui/control.h"

namespace vx {

/// A box to tick; clicking it, Space or its access key turns it over, then `clicked` is raised.
class check_box : public control {
public:
    check_box(control_host& host, QString name);

    QString text() const override;
    void set_text(const QString& text) override;
    bool checked() const;
    void set_checked(bool checked);

    virtual void clicked() {}

protected:
    check_box(control_host& host, QString name, QWidget* button);
    QChar access_key() const override;
    void press() override;
};

} // namespace vx
