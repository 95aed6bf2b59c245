#pragma once

#include "runtime/ui/command_button.h"

namespace vx {

/// A command button with a picture (see runtime/paint/picture_library.h) beside its text, at the picture's
/// own size; a picture that cannot be found leaves the text alone. `disabled_picture` is shown while
/// disabled. With `drag_auto` on, pressing the left mouse button on it starts a drag of the button
/// at once, showing its picture (runtime/ui/control_drag.h), instead of pressing it.
class picture_button : public command_button {
public:
    picture_button(control_host& host, QString name);

    const QString& picture_name() const { return picture_; }
    void set_picture_name(const QString& name);
    const QString& disabled_picture_name() const { return disabled_picture_; }
    void set_disabled_picture_name(const QString& name);
    alignment text_alignment() const { return align_; }
    void set_text_alignment(alignment align);
    /// The picture and the text stand together at the top, in the middle (the runtime's own) or at
    /// the bottom of the button.
    vertical_alignment vertical_text_alignment() const { return vertical_; }
    void set_vertical_text_alignment(vertical_alignment align);
    bool drag_auto() const { return drag_auto_; }
    void set_drag_auto(bool on) { drag_auto_ = on; }

private:
    friend class picture_push;
    void show_picture();

    QString picture_;
    QString disabled_picture_;
    alignment align_ = alignment::centre;
    vertical_alignment vertical_ = vertical_alignment::centre;
    bool drag_auto_ = false;
};

} // namespace vx
