#include "dialogs/qor_win_reportdesign.h"

namespace {

const bool registered = vx::register_window<qor_win_reportdesign>("qor_win_reportdesign");

} // namespace

qor_win_reportdesign::qor_win_reportdesign() : panel_host("报表设计器", {2249, 1668}, "designpanel")
{
    // The panel is made wider than the window; the window opens at its own size all the same, and
    // the panel takes the client area at the first resize.
    designpanel().set_size(0, 0);
}
