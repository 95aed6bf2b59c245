#include "dialogs/qor_win_print.h"

namespace {

const bool registered = vx::register_window<qor_win_print>("qor_win_print");

} // namespace

qor_win_print::qor_win_print() : panel_host({}, {2286, 1456}, "printpanel") {}
