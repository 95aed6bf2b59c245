#pragma once

#include "runtime/ui/command_button.h"

namespace vx {

/// A command button with a picture (see runtime/paint/picture_library.h) beside its text, at the picture's
/// own size; a picture that cannot be found leaves the text alone. `disabled_picture` is shown while
/// disabled.
class picture_button : public command_button {
public:
    picture_button(control_host& host, QString name);

    const QString& picture_name() const { return picture_; }
    void set_picture_name(const QString& name);
    const QString& disabled_picture_name() const { return disabled_picture_; }
    void set_disabled_picture_name(const QString& name);
    alignment text_alignment() const { return align_; }
    void set_text_alignment(alignment align);

private:
    void show_picture();

    QString picture_;
    QString disabled_picture_;
    alignment align_ = alignment::centre;
};

} // namespace vx
