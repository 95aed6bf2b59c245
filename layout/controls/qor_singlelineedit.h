#pragma once

#include "layout/controls/qor_control.h"
#include "runtime/ui/single_line_edit.h"

/// A one-line edit of the framework. Its `keydown` is the runtime control's, for holders to script
/// (Enter as Tab in the browser's fields).
using qor_singlelineedit = qor_control<vx::single_line_edit, singlelineedit_defaults>;
