#pragma once

// Linked into a probe program, this ends the program as soon as the window that it waits for has been
// painted once, after saying "painted" on its standard output. It waits for the top-level window whose
// widget is named by the environment's VENNOX_PROBE_WINDOW, or for any window where that is unset.
