#pragma once

#include "app/common/desk.h"
#include "app/settlement/stru_jiezhangshijian.h"
#include "layout/controls/acting_button.h"
#include "runtime/ui/group_box.h"
#include "runtime/ui/masked_edit.h"
#include "runtime/ui/picture_button.h"
#include "runtime/ui/static_text.h"
#include "runtime/ui/window_registry.h"

namespace desk {

/// win_jiezhangshijian (settlement date): asks for the day, month or year to book a settlement under.
/// Opened with a stru_jiezhangshijian, it shows the proposal in a field masked for the kind and the
/// prompt below it; 确认 answers the record with the field's text as it shows it ("2010-05" for a
/// month), unchecked; 退出 and the close box answer nothing.
class win_jiezhangshijian : public window {
public:
    win_jiezhangshijian();

    void open() override;

private:
    void confirm();

    stru_jiezhangshijian sshijian;

    // Made from the back to the front: the frame lies under the field and its label.
    group_box gb_1{*this, "gb_1"};
    static_text st_1{*this, "st_1"};
    masked_edit shijian{*this, "shijian"};
    static_text tishi{*this, "tishi"};
    acting_button<picture_button> pb_1{*this, "pb_1", [this] { confirm(); }};
    acting_button<picture_button> pb_2{*this, "pb_2", [this] { close_window(*this); }};
};

} // namespace desk
