#pragma once

#include "runtime/ui/control.h"

namespace vx {

/// A scroll bar that moves by itself and tells where it went.
class scroll_bar : public control {
public:
    int min_position() const { return min_; }
    int max_position() const { return max_; }
    void set_range(int min, int max);
    int scroll_position() const;
    void set_scroll_position(int position);

    /// The user moved it, by the arrows, the track or the thumb.
    virtual void moved(int /*scrollpos*/) {}

protected:
    enum class orientation { horizontal, vertical };
    scroll_bar(control_host& host, QString name, orientation along);

private:
    bool setting_ = false;
    int min_ = 0;
    int max_ = 100;
};

class h_scroll_bar : public scroll_bar {
public:
    h_scroll_bar(control_host& host, QString name)
        : scroll_bar(host, std::move(name), orientation::horizontal)
    {
    }
};

class v_scroll_bar : public scroll_bar {
public:
    v_scroll_bar(control_host& host, QString name) : scroll_bar(host, std::move(name), orientation::vertical)
    {
    }
};

} // namespace vx
