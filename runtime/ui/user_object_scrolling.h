#pragma once

#include "runtime/ui/user_object.h"

#include <QPointer>
#include <QScrollBar>

#include <array>

class QWheelEvent;

namespace vx {

/// The scroll bars of one user object (see user_object.h): it owns them as widgets of the user
/// object's frame, keeps them along its edges and above its controls, measures what they scroll over
/// and moves the controls when the user works them.
class user_object_scrolling {
public:
    enum axis { across, down };

    explicit user_object_scrolling(user_object& owner);

    bool shown(axis along) const { return axes_[along].bar != nullptr; }
    void show(axis along, bool on);
    void set_steps(axis along, scroll_steps steps);
    int position(axis along) const { return axes_[along].position; }
    int limit(axis along) const { return axes_[along].limit; }

    /// Places the bars and measures again, unless a scroll is being told.
    void refresh();
    /// Keeps the bars above a control that has just been made.
    void raise_bars();
    /// Turns the vertical bar, or the horizontal one where there is none; false without a bar.
    bool wheel(QWheelEvent& event);

private:
    struct state {
        QPointer<QScrollBar> bar;
        scroll_steps steps;
        int position = 0;
        int limit = 0;
        scroll_code code = scroll_code::thumb_track; ///< of the action under way
    };

    void scroll_to(axis along, int position, scroll_code code);

    user_object& owner_;
    std::array<state, 2> axes_;
    bool telling_ = false; ///< while the controls move and the event runs
};

} // namespace vx
