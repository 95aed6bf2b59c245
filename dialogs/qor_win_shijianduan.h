#pragma once

#include "layout/controls/acting_button.h"
#include "runtime/ui/group_box.h"
#include "runtime/ui/masked_edit.h"
#include "runtime/ui/picture_button.h"
#include "runtime/ui/static_text.h"
#include "runtime/ui/window_registry.h"

/// The date-range dialog (shijianduan, "period"): asks for a start and an end date, both today
/// when it opens, and answers them as a stru_shijianduan at midnight.
///
///     vx::open_window("qor_win_shijianduan");
///     if (const auto* period = vx::the_message().record<stru_shijianduan>()) ...
///
/// It reads no parameter. 确认 answers the two dates as they stand, a start after the end included;
/// 退出 and the close box answer nothing. Enter in a date field moves on as Tab does. Registered
/// under its class name.
class qor_win_shijianduan : public vx::window {
public:
    qor_win_shijianduan();

private:
    /// A date field that opens on today and passes Enter on as Tab.
    class date_field : public vx::masked_edit {
    public:
        date_field(vx::control_host& host, QString name);
        void constructor() override;
        long keydown(vx::key pressed, unsigned flags) override;
    };

    void confirm();

    // Made from the back to the front: a label reaches under the field beside it.
    vx::group_box gb_1{*this, "gb_1"};
    vx::static_text st_1{*this, "st_1"};
    date_field d1{*this, "d1"};
    vx::static_text st_2{*this, "st_2"};
    date_field d2{*this, "d2"};
    acting_button<vx::picture_button> pb_1{*this, "pb_1", [this] { confirm(); }};
    acting_button<vx::picture_button> pb_2{*this, "pb_2", [this] { vx::close_window(*this); }};
};
