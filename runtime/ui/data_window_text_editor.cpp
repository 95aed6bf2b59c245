/*
 * Edits a cell's value as one line of text: `show` turns the value into text and `read` turns the
 * text back, both through the mask where the line edit has one.
 */
#include "runtime/ui/data_window_text_editor.h"

#include "runtime/ui/data_window_column.h"

namespace vx {

text_editor::text_editor(QWidget& parent, const data_store& store, const object_definition& object,
                         edited_hook edited)
    : edit_(new data_window_line_edit(parent, object, kind_of(store, object), std::move(edited)))
{
}

text_editor::~text_editor()
{
    retire_editor_widget(edit_.data());
}

void text_editor::set_text(const QString& text)
{
    // `shown_` stays as it was, so a text put in here that differs from it counts as modified.
    edit_->setText(text);
}

std::optional<value> text_editor::read() const
{
    if (edit_->mask())
        return edit_->mask()->read(edit_->text());
    return value(edit_->text());
}

void text_editor::show(const value& held)
{
    shown_ = edit_->mask() ? edit_->mask()->show(held) : held.text();
    edit_->setText(shown_);
}

} // namespace vx
