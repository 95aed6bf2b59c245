#pragma once

#include "runtime/core/runtime_fault.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace vx {

/// Hands a fault that ended an event to the application's `systemerror` (see application.h).
void report_fault(const std::exception& fault);

/// Runs an event where the toolkit hands control to the desk: a fault or any other exception that
/// leaves it is reported and goes no further, so that none ever passes through Qt. Calls between the
/// desk's own objects (a handler that sets a size, which raises `resize`) run plainly, inside the
/// dispatch of the event that made them. Returns whether the event ended without a fault.
template <class Event>
bool dispatch(Event&& event)
{
    try {
        std::forward<Event>(event)();
        return true;
    } catch (const std::exception& fault) {
        report_fault(fault);
    } catch (...) {
        report_fault(std::runtime_error("unknown exception"));
    }
    return false;
}

} // namespace vx
