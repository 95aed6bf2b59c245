#pragma once

#include "runtime/ui/data_window_editor.h"

#include <QPointer>

class QAbstractButton;
class QButtonGroup;

namespace vx {

/// The editor of a cell whose edit style is radio buttons (one per code, laid out in `radio_columns`
/// columns) or a check box (`codes[0]` on, `codes[1]` off). Space sets the focused button; its text and
/// data are the chosen value's.
class choice_editor final : public cell_editor {
public:
    choice_editor(QWidget& parent, const data_store& store, const object_definition& object,
                  edited_hook edited);
    ~choice_editor() override;

    QWidget& widget() override { return *box_; }
    QString text() const override;
    /// Chooses the code whose value reads as `text`.
    void set_text(const QString& text) override;
    std::optional<value> read() const override;
    void show(const value& held) override;
    bool modified() const override { return !(read().value_or(value()) == shown_); }
    /// The arrows go from one radio button to the next.
    bool takes(vx::key pressed, unsigned flags) const override;

private:
    void choose(const value& held);

    std::vector<code> codes_;
    bool check_box_;
    QPointer<QWidget> box_;
    QButtonGroup* group_ = nullptr;
    std::vector<QAbstractButton*> buttons_;
    value shown_;
};

} // namespace vx
