#pragma once

#include "runtime/ui/edit_control.h"

namespace vx {

/// An edit of several lines; Enter starts a new line and Tab moves on. `modified` as for
/// single_line_edit.
class multi_line_edit : public edit_control {
public:
    multi_line_edit(control_host& host, QString name);

    QString text() const override;
    void set_text(const QString& text) override;
    int limit() const { return limit_; }
    void set_limit(int characters);
    bool display_only() const { return display_only_; }
    void set_display_only(bool read_only);

private:
    bool setting_ = false;
    int limit_ = 0;
    bool display_only_ = false;
};

} // namespace vx
