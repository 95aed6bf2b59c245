#pragma once

#include "layout/controls/qor_control.h"
#include "runtime/ui/drop_down_list_box.h"

/// A drop-down list that drops far while it has the focus: 455 high then, 80 otherwise. Losing the
/// focus gives it 80 whatever height it had before (one that its holder or a panel gave it).
class qor_dropdownlistbox : public qor_control<vx::drop_down_list_box, dropdownlistbox_defaults> {
public:
    static constexpr int focused_height = 455;
    static constexpr int unfocused_height = 80;

    using qor_control::qor_control;

    void getfocus() override;
    void losefocus() override;
    /// Raised by no user action, only by code; does nothing here.
    virtual void clicked() {}
};
