#pragma once

#include "runtime/ui/edit_control.h"

namespace vx {

/// A one-line edit. Input methods work in it, so Chinese can be typed. `modified` is raised when the
/// user has changed the text and then leaves the edit or presses Enter.
class single_line_edit : public edit_control {
public:
    single_line_edit(control_host& host, QString name);

    QString text() const override;
    void set_text(const QString& text) override;
    /// The most characters that can be typed; 0 for no limit.
    int limit() const { return limit_; }
    void set_limit(int characters);
    bool password() const { return password_; }
    void set_password(bool masked);
    letter_case text_case() const { return case_; }
    void set_text_case(letter_case converted);
    bool display_only() const { return display_only_; }
    void set_display_only(bool read_only);
    /// Selects from `start` (counted from 1) on; `length` 0 puts the cursor there.
    void select_text(int start, int length);
    QString selected_text() const;

protected:
    void show_border(border_style style) override;

private:
    int limit_ = 0;
    bool password_ = false;
    letter_case case_ = letter_case::any;
    bool display_only_ = false;
};

} // namespace vx
