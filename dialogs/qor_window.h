#pragma once

#include "runtime/ui/window.h"

/// The framework's base window: an ordinary modeless window, centred when it opens, with a title
/// bar, every box and a border that resizes. It carries these looks only; a descendant gives its own
/// title and size (units, frame included) and adds the rest.
class qor_window : public vx::window {
protected:
    explicit qor_window(QString title = {}, vx::extent size = {3168, 1464});
};
