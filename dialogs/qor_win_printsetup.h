#pragma once

#include "dialogs/fixed_list.h"
#include "dialogs/paper_names.h"
#include "dialogs/radio_group.h"
#include "layout/controls/acting_button.h"
#include "records/stru_printsetup.h"
#include "runtime/ui/group_box.h"
#include "runtime/ui/masked_edit.h"
#include "runtime/ui/picture_button.h"
#include "runtime/ui/printer_setup.h"
#include "runtime/ui/radio_button.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/static_text.h"
#include "runtime/ui/window_registry.h"

/// The print-setup dialog (printsetup): pages, orientation, paper and copies of a print. It opens
/// with the caller's stru_printsetup, which it shows, and answers the edited copy; the caller's own
/// record is never touched.
///
///     vx::open_with_parm("qor_win_printsetup", setup);
///     if (const auto* chosen = vx::the_message().record<stru_printsetup>()) setup = *chosen;
///
/// It checks nothing and refuses nothing: what the user chose comes back as it stands, and codes
/// it does not know open as the first choice of their group. "奇数页码" and "偶数页码" carry no page
/// range code, so with one of them the range and page list come back as they came. The print
/// preview opens it by name, so that the two libraries need not know each other. Registered under
/// its class name.
class qor_win_printsetup : public vx::window {
public:
    qor_win_printsetup();

    void open() override;

private:
    void confirm();

    stru_printsetup psetup;

    // Made from the back to the front: each group box before what it frames.
    vx::group_box gb_2{*this, "gb_2"};
    radio_group range{*this, "range"};
    vx::radio_button rb_3{range, "rb_3"};
    vx::radio_button rb_6{range, "rb_6"};
    vx::radio_button rb_4{range, "rb_4"};
    vx::radio_button rb_7{range, "rb_7"};
    vx::radio_button rb_5{range, "rb_5"};
    vx::single_line_edit sle_1{*this, "sle_1"};
    vx::group_box gb_3{*this, "gb_3"};
    radio_group orientation{*this, "orientation"};
    vx::radio_button rb_1{orientation, "rb_1"};
    vx::radio_button rb_2{orientation, "rb_2"};
    vx::group_box gb_1{*this, "gb_1"};
    vx::static_text st_3{*this, "st_3"};
    vx::masked_edit fenshu{*this, "fenshu"};
    vx::group_box gb_4{*this, "gb_4"};
    vx::static_text st_1{*this, "st_1"};
    fixed_list leixing{*this, "leixing", paper_names}; ///< opens on the printer's own paper
    acting_button<vx::picture_button> pb_1{*this, "pb_1", [] { vx::printer_setup(); }};
    acting_button<vx::picture_button> pb_2{*this, "pb_2", [this] { confirm(); }};
    acting_button<vx::picture_button> pb_3{*this, "pb_3", [this] { vx::close_window(*this); }};
};
