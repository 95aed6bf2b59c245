#pragma once

#include "runtime/ui/data_window_choices.h"
#include "runtime/ui/data_window_drop_down_list.h"
#include "runtime/ui/data_window_editor.h"
#include "runtime/ui/data_window_line_edit.h"

#include <QPointer>

namespace vx {

/// The editor of a cell whose edit style is a code table or a child data window: it shows the
/// entry's text and holds the entry's value. Down and Up step to the next and the previous entry;
/// F4 or Alt with an arrow, or the arrow at its right, opens the list. Typed letters pick the first
/// entry whose value or text begins with them, unless the child allows editing, in which case the
/// typed text stands and is read as the entry that it names, or else as itself.
class drop_down_editor final : public cell_editor {
public:
    drop_down_editor(QWidget& parent, data_store& store, const object_definition& object, edited_hook edited);
    ~drop_down_editor() override;

    QWidget& widget() override { return *box_; }
    QString text() const override { return edit_->text(); }
    void set_text(const QString& text) override;
    QString data() const override;
    std::optional<value> read() const override;
    void show(const value& held) override;
    bool modified() const override;
    bool takes(vx::key pressed, unsigned flags) const override;
    void select_all() override { edit_->selectAll(); }

    /// What the editor does with a key before its text does; whether it took it.
    bool key(QKeyEvent& event);

private:
    class keys;

    void pick(int entry);
    void step(int by);
    void search(const QString& typed);
    void open_list();

    std::unique_ptr<choice_source> choices_;
    bool editable_;
    int width_percent_;
    edited_hook edited_;
    QPointer<QWidget> box_;
    data_window_line_edit* edit_ = nullptr;
    std::unique_ptr<drop_down_list> list_;
    value shown_;
    int picked_ = 0;     ///< the entry picked since the value was shown, 0 for none
    bool typed_ = false; ///< an editable drop-down's text was typed since
    QString search_;
};

} // namespace vx
