#pragma once

#include "runtime/core/edit_mask.h"
#include "runtime/data/definition.h"

#include <QLineEdit>

#include <functional>
#include <optional>

namespace vx {

/// The one-line Qt editor of a cell: plain, or following an edit mask key by key. Typed text, pasted
/// text and an input method's committed text all go through the mask; without one the editor keeps
/// to the edit limit and the letter case of the column object. `edited` hears of every change the user
/// makes, and not of those the program makes.
class data_window_line_edit : public QLineEdit {
public:
    data_window_line_edit(QWidget& parent, const object_definition& object, value_kind kind,
                          std::function<void()> edited);

    const std::optional<edit_mask>& mask() const { return mask_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    /// A read-only editor shows no cursor of its own: a pick list without an entry yet would show no
    /// sign of having the focus, so it draws a steady one.
    void paintEvent(QPaintEvent* event) override;

private:
    /// Puts the text where the cell's painted text stood, whatever the editor's size and font.
    void line_up();
    /// Sets a text too wide for the editor narrower, so that a name shows whole as its cell does.
    void fit_text();
    edit_state state() const;
    void apply(const edit_state& changed);
    void convert_case();

    std::optional<edit_mask> mask_;
    letter_case case_ = letter_case::any;
    // Pixels between a bordered cell's edges and its text, as the painter keeps them.
    int left_inset_ = 0;
    int right_inset_ = 0;
    std::function<void()> edited_;
};

} // namespace vx
