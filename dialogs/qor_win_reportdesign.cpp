#include "dialogs/qor_win_reportdesign.h"

namespace {

const bool registered = vx::register_window<qor_win_reportdesign>("qor_win_reportdesign");

} // namespace

qor_win_reportdesign::qor_win_reportdesign() : panel_host("报表设计器", {2249, 1668}, "designpanel")
{
    // The window's own size cuts the toolbar's last button and the palette's foot: it opens large
    // enough for every control instead, and the panel takes the client area at the first resize.
    const vx::extent whole = designpanel().whole_size();
    designpanel().set_size(whole.width, whole.height);
}
