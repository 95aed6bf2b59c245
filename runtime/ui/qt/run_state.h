#pragma once

namespace vx::qt {

/// Whether run() is in the event loop, which ends when the last window has closed.
inline bool event_loop_running = false;

/// Ends the event loop of run() where no window is open any more.
void quit_when_no_window_is_open();
/// Destroys the windows left at the end of the run, without events.
void destroy_all_windows();

} // namespace vx::qt
