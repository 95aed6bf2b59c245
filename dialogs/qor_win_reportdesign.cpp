#include "dialogs/qor_win_reportdesign.h"

namespace {

const bool registered = vx::register_window<qor_win_reportdesign>("qor_win_reportdesign");

} // namespace

qor_win_reportdesign::qor_win_reportdesign() : panel_host("报表设计器", {2249, 1668}, "designpanel") {}
