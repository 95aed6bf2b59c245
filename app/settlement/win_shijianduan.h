#pragma once

#include "app/common/desk.h"
#include "app/settlement/stru_jiezhangshijianduan.h"
#include "layout/controls/acting_button.h"
#include "runtime/ui/group_box.h"
#include "runtime/ui/masked_edit.h"
#include "runtime/ui/picture_button.h"
#include "runtime/ui/static_text.h"
#include "runtime/ui/window_registry.h"

namespace desk {

/// win_shijianduan (settlement period): asks for the settlements of a kind to list. Opened with a
/// stru_jiezhangshijianduan whose bounds are "YYYY-MM-DD" texts, it shows them in two fields masked for
/// the kind; 确认 answers the record with both turned into flags of the kind (20150610, 201506, 2015),
/// a start after the end included; 退出 and the close box answer nothing.
class win_shijianduan : public window {
public:
    win_shijianduan();

    void open() override;

private:
    void confirm();

    stru_jiezhangshijianduan sshijian;

    group_box gb_1{*this, "gb_1"};
    static_text st_1{*this, "st_1"};
    masked_edit shijian1{*this, "shijian1"};
    static_text st_2{*this, "st_2"};
    masked_edit shijian2{*this, "shijian2"};
    static_text tishi{*this, "tishi"};
    acting_button<picture_button> pb_1{*this, "pb_1", [this] { confirm(); }};
    acting_button<picture_button> pb_2{*this, "pb_2", [this] { close_window(*this); }};
};

} // namespace desk
