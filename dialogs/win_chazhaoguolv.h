#pragma once

#include "dialogs/fixed_list.h"
#include "layout/controls/acting_button.h"
#include "records/stru_chazhaoguolv.h"
#include "runtime/ui/drop_down_list_box.h"
#include "runtime/ui/picture_button.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/static_text.h"
#include "runtime/ui/window_registry.h"

#include <array>

/// The find/filter dialog (chazhao guolv, "find, filter"): a pop-up beside the caller's data window
/// that finds the rows of one item one after the other, scrolling to each, or filters the data
/// window down to them. A text item is searched for a part of its text, a date, number or time
/// item between two bounds.
///
///     vx::open_with_parm("win_chazhaoguolv", stru_chazhaoguolv{&dw_1, {{"项目名称", "char(20)"}}});
///
/// The call returns while the dialog stays open, and it answers nothing. What the user types is
/// looked for as it stands, never read as part of the condition; a bound that is no number, date or
/// time finds nothing. Closing it removes every filter of the data window. A data window that has
/// gone closes the dialog at the next click, without touching anything. Registered under its class
/// name.
class win_chazhaoguolv : public vx::window {
public:
    win_chazhaoguolv();

    void open() override;
    void close() override;

private:
    /// The searchable items, in the caller's order.
    class item_list : public vx::drop_down_list_box {
    public:
        using drop_down_list_box::drop_down_list_box;
        void selectionchanged(int index) override;
    };

    /// Empties the texts and the condition and shows one or two texts for the item's kind.
    void lay_out_for(int index);
    void search();
    void find_next();
    void clear();
    /// The caller's data window, or null when it has gone: then the dialog closes.
    qor_datawindow* data_window();

    stru_chazhaoguolv chazhaoguolv;
    QString czwhere;  ///< the condition last built; empty for none
    long starrow = 0; ///< where the next find starts, from 1

    // Made from the back to the front: the frame lies behind the upper part.
    vx::static_text st_4{*this, "st_4"};
    vx::static_text st_1{*this, "st_1"};
    item_list xiangmu{*this, "xiangmu"};
    vx::static_text st_2{*this, "st_2"};
    vx::single_line_edit t1{*this, "t1"};
    vx::single_line_edit t2{*this, "t2"};
    vx::static_text st_3{*this, "st_3"};
    static constexpr std::array<const char*, 2> modes{"查找", "过滤"};
    fixed_list fangshi{*this, "fangshi", modes}; ///< 查找 to start with
    acting_button<vx::picture_button> pb_1{*this, "pb_1", [this] { search(); }};
    acting_button<vx::picture_button> pb_2{*this, "pb_2", [this] { find_next(); }};
    acting_button<vx::picture_button> pb_3{*this, "pb_3", [this] { clear(); }};
    acting_button<vx::picture_button> pb_4{*this, "pb_4", [this] { vx::close_window(*this); }};
};
