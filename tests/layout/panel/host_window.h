/*
 * Provides a resizable main window without controls, a helper that opens it, and a text form of
 * rectangles for failed checks.
 */
#pragma once

#include "runtime/ui/window.h"
#include "runtime/ui/window_registry.h"

#include <ostream>
#include <stdexcept>

// A plain window for the panels under test to stand on.

namespace vx {
inline std::ostream& operator<<(std::ostream& out, const rect& r)
{
    return out << r.x << ',' << r.y << ' ' << r.width << 'x' << r.height;
}
} // namespace vx

class host_window : public vx::window {
public:
    host_window()
        : window({.type = vx::window_type::main,
                  .title = "面板",
                  .place = {0, 0, 4000, 2400},
                  .resizable = true})
    {
    }
};

inline host_window& open_host()
{
    // A null answer becomes an exception, so callers can use the reference unchecked.
    host_window* opened = vx::open_window<host_window>();
    if (!opened)
        throw std::logic_error("the host window did not open");
    return *opened;
}
