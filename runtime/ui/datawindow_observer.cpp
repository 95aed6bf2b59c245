#include "runtime/ui/datawindow.h"

#include "runtime/ui/data_window_state.h"

namespace vx {

// What the store tells. It tells after the change; the handlers raised here may change it again.

void datawindow::rows_changed()
{
    state& s = *state_;
    if (s.accepting)
        s.edit_dropped = true;
    else
        drop_editor();
    view_resized();
    report_row();
    refresh();
}

void datawindow::item_changed(int row, int column)
{
    state& s = *state_;
    const bool edited_cell = row == s.edit_row && column == s.edit_column && s.editor;
    if (edited_cell && s.accepting && !s.storing)
        s.edit_dropped = true;
    else if (edited_cell && !s.accepting)
        s.editor->show(s.store.item(row, column));
    refresh();
}

void datawindow::definition_changed()
{
    state& s = *state_;
    s.painter.reset();
    if (!column_object(s.column))
        s.column = first_column();
    if (s.accepting)
        s.edit_dropped = true;
    else
        drop_editor();
    const int interval = s.store.definition().timer_interval;
    if (interval > 0)
        s.clock.start(interval);
    else
        s.clock.stop();
    // A layout pass changes many attributes with repainting off; it is shown once, when it comes on.
    if (s.redraw)
        view_resized();
    refresh();
}

} // namespace vx
