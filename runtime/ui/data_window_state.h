#pragma once

// The inside of the data-window control, shared by the files that implement it.

#include "runtime/paint/band_painter.h"
#include "runtime/ui/data_window_editor.h"
#include "runtime/ui/datawindow.h"

#include <QTimer>

#include <memory>

namespace vx {

class data_window_keys;

struct datawindow::state {
    data_store store;
    /// Made when first needed after the definition changed, since it parses the definition.
    std::unique_ptr<band_painter> painter;
    std::unique_ptr<data_window_keys> keys;
    /// Over the cell (edit_row, edit_column); null where the current cell cannot be edited.
    std::unique_ptr<cell_editor> editor;
    int edit_row = 0;
    int edit_column = 0;
    /// The current column; 0 before one is chosen.
    int column = 0;
    /// The row last told to `rowfocuschanged`.
    int reported_row = 0;
    /// The row at the top of the detail area.
    int first_row = 1;
    bool redraw = true;
    /// While the item-changed protocol runs; what it does is then not done a second time.
    bool accepting = false;
    /// The protocol itself stores the value.
    bool storing = false;
    /// Handlers changed the rows, the edited cell or the current cell during the protocol.
    bool edit_dropped = false;
    /// The focus went to another control during the protocol.
    bool focus_taken = false;
    /// The text was refused as the focus left, within the event that is being handled: it stays
    /// refused without asking again, so that the click or access key that left does not ask twice.
    bool refused_on_leave = false;
    /// The focus goes from the editor to the view while the editor is replaced.
    bool parking_focus = false;
    /// Setting the scroll bars from the rows, not the user scrolling.
    bool adjusting_scroll = false;
    /// The owner tells what failed: itemerror and dberror answer 1.
    bool quiet_errors = false;
    bool vertical_scroll_bar = false;
    bool horizontal_scroll_bar = false;
    /// Repaints the fields that read the clock.
    QTimer clock;

    band_painter& painting()
    {
        if (!painter)
            painter = std::make_unique<band_painter>(store, paint_target::screen);
        return *painter;
    }
};

} // namespace vx
