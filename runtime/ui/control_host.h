#pragma once

#include <vector>

class QWidget;

namespace vx {

class control;
class window;

/// What controls are made on: a window, a user object (the desk's panels) or a tab (whose controls
/// are its pages). It lists them in the order in which they were made, which is the order of the
/// desk's `control` array. It does not own them: whoever makes a control (as a member, mostly)
/// destroys it, and a control takes itself off the list when it is destroyed.
class control_host {
public:
    virtual ~control_host();
    control_host(const control_host&) = delete;
    control_host& operator=(const control_host&) = delete;

    const std::vector<control*>& controls() const { return controls_; }
    /// The window that this lies on; a window answers itself.
    virtual window& host_window() = 0;

protected:
    control_host() = default;
    /// The widget on which the controls' widgets are placed.
    virtual QWidget* surface() = 0;
    /// Places the widget of a control that has just been made; a tab makes it a page.
    virtual void adopt(control& child);
    virtual void release(control& child);
    /// A control of this host has been moved, sized, shown or hidden by the program.
    virtual void placed(control& /*child*/) {}

private:
    friend class control;
    std::vector<control*> controls_;
};

} // namespace vx
