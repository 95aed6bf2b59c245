#pragma once

#include "runtime/ui/group_box.h"
#include "runtime/ui/radio_button.h"
#include "runtime/ui/user_object.h"

/// The radio buttons framed by one group box, as one choice of their own: a window's radio buttons
/// otherwise form a single choice, and a dialog that asks two things at once needs two. It lies
/// clear over its group box, at the same place and size, and its buttons are made on it; the dialog
/// still gives their places in its own client area, where the frame is drawn.
class radio_group : public vx::user_object {
public:
    radio_group(vx::control_host& host, QString name);

    /// Takes the place and size of the frame, which stands where it belongs.
    void lie_over(const vx::group_box& frame);
    /// Puts a button of this group at `at`, in the dialog's client area.
    void place(vx::radio_button& button, vx::rect at) const;
};
