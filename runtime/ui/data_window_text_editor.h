#pragma once

#include "runtime/ui/data_window_editor.h"
#include "runtime/ui/data_window_line_edit.h"

#include <QPointer>

namespace vx {

/// The editor of a cell with the edit style `edit` or `mask`: one line of text.
class text_editor final : public cell_editor {
public:
    text_editor(QWidget& parent, const data_store& store, const object_definition& object,
                edited_hook edited);
    ~text_editor() override;

    QWidget& widget() override { return *edit_; }
    QString text() const override { return edit_->text(); }
    void set_text(const QString& text) override;
    std::optional<value> read() const override;
    void show(const value& held) override;
    bool modified() const override { return edit_->text() != shown_; }
    void select_all() override { edit_->selectAll(); }

private:
    QPointer<data_window_line_edit> edit_;
    QString shown_;
};

} // namespace vx
