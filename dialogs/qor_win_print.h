#pragma once

#include "dialogs/panel_host.h"
#include "printing/qor_printpanel.h"
#include "runtime/ui/window_registry.h"

/// The print preview in a window of its own (print): the preview panel fills the window at every
/// size, and its exit button closes the window. Opened without a parameter, it shows no pages until
/// the caller gives the panel's preview a report and its rows through printpanel(). Registered under
/// its class name.
///
/// It opens as wide as the panel is made (the runtime fits a window's client area to its controls),
/// not at its own narrower size, at which the ten buttons would lie over each other.
class qor_win_print : public panel_host<qor_printpanel> {
public:
    qor_win_print();

    qor_printpanel& printpanel() { return panel(); }
};
