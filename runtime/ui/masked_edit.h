#pragma once

#include "runtime/core/edit_mask.h"
#include "runtime/ui/edit_control.h"

#include <optional>
#include <utility>

namespace vx {

/// An edit whose keystrokes go through a mask (runtime/core/edit_mask.h): dates overtype digit by
/// digit, numbers take so many places. Named so as not to be taken for the mask itself.
/// Up and Down, or the up and down buttons that the edit shows at its right, step the value where
/// `spin` is on, a number within the spin range where one is set.
/// With `autoskip` on, a keystroke that fills the mask's last place moves the focus on as Tab
/// does. `modified` as for single_line_edit.
class masked_edit : public edit_control {
public:
    masked_edit(control_host& host, QString name);

    /// Starts empty. The text mask "XXXXXXXXXX" until set.
    void set_mask(const QString& pattern, value_kind kind);
    QString text() const override;
    /// Shows what the text holds through the mask; text that does not fit shows empty.
    void set_text(const QString& text) override;
    /// Null for an empty edit, nothing where the text is no such thing (an impossible date).
    std::optional<vx::value> value() const;
    void set_value(const vx::value& shown);
    bool spin() const { return spin_; }
    void set_spin(bool on);
    /// Up and Down keep a number within `low` and `high` (both taken); a date mask is not bounded.
    void set_spin_range(decimal low, decimal high) { spin_range_ = {low, high}; }
    bool autoskip() const { return autoskip_; }
    void set_autoskip(bool on) { autoskip_ = on; }
    bool display_only() const { return display_only_; }
    void set_display_only(bool read_only);

protected:
    void show_border(border_style style) override;

private:
    friend class mask_keys;
    edit_mask mask_{"XXXXXXXXXX", value_kind::text};
    bool spin_ = false;
    std::optional<std::pair<decimal, decimal>> spin_range_;
    bool autoskip_ = false;
    bool display_only_ = false;
};

} // namespace vx
