#pragma once

#include "runtime/data/data_store.h"
#include "runtime/ui/key.h"

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace vx {

/// The editor of the cell being edited: a real Qt widget laid over the cell, so that input methods
/// work, made for the column object's edit style. It shows the cell's value, collects what is typed
/// or picked, and reads it back as a value; whether that value is taken is the data window's
/// business (the item-changed protocol). The data window owns it; its widget is a child of the view.
class cell_editor {
public:
    virtual ~cell_editor() = default;

    virtual QWidget& widget() = 0;
    /// The text as it stands in the editor.
    virtual QString text() const = 0;
    /// Replaces the text as the program does; it then counts as typed.
    virtual void set_text(const QString& text) = 0;
    /// What `itemchanged` gets: the text, or where a list offers values, the value that it stands for.
    virtual QString data() const { return text(); }
    /// The value to be stored before its conversion to the column's type; nothing for a text that
    /// stands for no value (an impossible date in a mask).
    virtual std::optional<value> read() const = 0;
    /// Shows the cell's value afresh; what was typed is forgotten.
    virtual void show(const value& held) = 0;
    /// Whether what is typed or picked differs from the value shown.
    virtual bool modified() const = 0;
    /// Whether the editor uses a key itself where the data window would otherwise move (the arrows of a
    /// drop-down).
    virtual bool takes(vx::key pressed, unsigned flags) const;
    /// Selects the whole text, as when a cell is entered.
    virtual void select_all() {}
};

/// Hides an editor's widget and deletes it once the event being delivered now is over. A data window
/// drops its editor while the editor is still being told that the focus left it (an access key or a
/// click elsewhere takes the edited text on the way), and Qt goes on delivering that event to it.
void retire_editor_widget(QWidget* widget);

/// Called when the user changes the editor's text or choice.
using edited_hook = std::function<void()>;

/// The editor for a column object of `store`'s definition in `row`, on `parent`, dressed in the cell's
/// face and colours. The store must outlive it; a drop-down reads the store's child rows.
std::unique_ptr<cell_editor> make_cell_editor(QWidget& parent, data_store& store,
                                              const object_definition& object, int row, edited_hook edited);

} // namespace vx
