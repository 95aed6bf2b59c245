#pragma once

#include "layout/controls/qor_control.h"
#include "runtime/ui/masked_edit.h"

/// An edit mask on which Enter moves the focus on as Tab does, with Shift or Ctrl held too.
class qor_editmask : public qor_control<vx::masked_edit, editmask_defaults> {
public:
    using qor_control::qor_control;

    /// Enter: sends the edit a plain Tab, synchronously, and answers 1 (taken). Any other key goes
    /// its ordinary way.
    long keydown(vx::key pressed, unsigned flags) override;
};
