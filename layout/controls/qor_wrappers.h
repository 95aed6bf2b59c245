#pragma once

#include "layout/controls/control_defaults.h"
#include "layout/controls/qor_control.h"
#include "layout/controls/qor_singlelineedit.h"
#include "layout/controls/qor_statictext.h"
#include "runtime/ui/check_box.h"
#include "runtime/ui/command_button.h"
#include "runtime/ui/drop_down_picture_list_box.h"
#include "runtime/ui/group_box.h"
#include "runtime/ui/list_box.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/multi_line_edit.h"
#include "runtime/ui/picture.h"
#include "runtime/ui/picture_button.h"
#include "runtime/ui/picture_list_box.h"
#include "runtime/ui/radio_button.h"
#include "runtime/ui/rich_text_edit.h"
#include "runtime/ui/scroll_bar.h"
#include "runtime/ui/static_hyperlink.h"
#include "runtime/ui/tab.h"

// The wrappers that add nothing but the constraint and the framework's look to their runtime
// control, and with them the text and the one-line edit. The drop-down list, the edit mask, the tree
// view and the graph have files of their own.

using qor_checkbox = qor_control<vx::check_box, checkbox_defaults>;
using qor_commandbutton = qor_control<vx::command_button, commandbutton_defaults>;
using qor_dropdownpicturelistbox =
    qor_control<vx::drop_down_picture_list_box, dropdownpicturelistbox_defaults>;
using qor_groupbox = qor_control<vx::group_box, groupbox_defaults>;
using qor_hscrollbar = qor_control<vx::h_scroll_bar, hscrollbar_defaults>;
using qor_listbox = qor_control<vx::list_box, listbox_defaults>;
using qor_listview = qor_control<vx::list_view, listview_defaults>;
using qor_multilineedit = qor_control<vx::multi_line_edit, multilineedit_defaults>;
using qor_picture = qor_control<vx::picture, picture_defaults>;
using qor_picturebutton = qor_control<vx::picture_button, picturebutton_defaults>;
using qor_picturehyperlink = qor_control<vx::picture_hyperlink, picturehyperlink_defaults>;
using qor_picturelistbox = qor_control<vx::picture_list_box, picturelistbox_defaults>;
using qor_radiobutton = qor_control<vx::radio_button, radiobutton_defaults>;
using qor_richtextedit = qor_control<vx::rich_text_edit, richtextedit_defaults>;
using qor_statichyperlink = qor_control<vx::static_hyperlink, statichyperlink_defaults>;
/// Its pages are user objects made on it, qor_panels mostly. Pressing a tab gives it the focus.
class qor_tab : public qor_control<vx::tab, tab_defaults> {
public:
    qor_tab(vx::control_host& host, QString name) : qor_control(host, std::move(name))
    {
        set_focus_on_button_down(true);
    }
};
using qor_vscrollbar = qor_control<vx::v_scroll_bar, vscrollbar_defaults>;
