#pragma once

#include <vector>

namespace vx {
class control;
class control_host;
} // namespace vx

namespace vx::qt {

/// The controls that Tab goes through on a host, in order: by ascending tab order (0 is no stop),
/// into user objects and the shown page of a tab where they stand (one with order 0 after the
/// numbered ones), leaving out what is hidden or disabled.
std::vector<control*> tab_stops(control_host& host);

} // namespace vx::qt
