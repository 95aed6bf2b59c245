#pragma once

#include "dialogs/panel_host.h"
#include "printing/qor_panel_reportdesign.h"
#include "runtime/ui/window_registry.h"

/// The report designer in a window of its own (reportdesign), titled "报表设计器": the design panel
/// fills the window at every size. Its own size is 2249 × 1668, and it opens larger where every
/// control of the panel needs more. Registered under its class name.
class qor_win_reportdesign : public panel_host<qor_panel_reportdesign> {
public:
    qor_win_reportdesign();

    qor_panel_reportdesign& designpanel() { return panel(); }
};
