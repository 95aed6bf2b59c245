#pragma once

#include "layout/controls/qor_control.h"
#include "runtime/ui/static_text.h"

/// A text of the framework. Its `resize`, `lbuttondown` and `lbuttonup` are the runtime control's,
/// for holders to script (the report designer's band bars are dragged by them).
using qor_statictext = qor_control<vx::static_text, statictext_defaults>;
