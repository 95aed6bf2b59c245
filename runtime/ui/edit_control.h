#pragma once

#include "runtime/ui/control.h"

namespace vx {

/// A control whose text the cashier edits: a one-line, many-line or masked edit, or a drop-down list
/// that takes typing. `modified` is raised once the user has changed the text and then leaves the
/// control or presses Enter in it, so that a handler checks a field once, not at every keystroke.
/// A text the program sets is no change of the user's and raises nothing.
class edit_control : public control {
public:
    virtual void modified() {}

protected:
    using control::control;
    /// The user has typed, pasted or deleted in the widget.
    void note_user_change() { changed_ = true; }
    /// The program has set the text: whatever the user typed before is no longer pending.
    void forget_user_change() { changed_ = false; }
    void finish_editing() final;

private:
    bool changed_ = false;
};

} // namespace vx
