#pragma once

namespace vx {

/// The platform's setup dialog of the default printer (its paper, orientation and margins), modal
/// above the active window. What the user sets there stays with that printer; the desk's own print
/// settings do not change. Answers whether the user confirmed.
bool printer_setup();

} // namespace vx
