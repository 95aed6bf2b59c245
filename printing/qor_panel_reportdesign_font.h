#pragma once

#include "layout/controls/qor_dropdownlistbox.h"
#include "layout/controls/qor_wrappers.h"
#include "layout/panel/qor_panel.h"

/// The report designer's font toolbar: an edit field, a wide and a narrow drop-down list, and six
/// picture buttons (bold, italic, underline, centred, justified, left), at fixed places from the
/// left whatever the toolbar's size; it never lays them out. Nothing fills the lists or reads the
/// controls: what is typed or pressed in them changes nothing beyond the control.
class qor_panel_reportdesign_font : public qor_panel {
public:
    qor_panel_reportdesign_font(vx::control_host& host, QString name);

    // Made in this order, the toolbar's control array.
    qor_dropdownlistbox ddlb_2; ///< the narrow list
    qor_singlelineedit sle_1;
    qor_dropdownlistbox ddlb_1; ///< the wide list
    qor_picturebutton pb_6;
    qor_picturebutton pb_5;
    qor_picturebutton pb_4;
    qor_picturebutton pb_3;
    qor_picturebutton pb_2;
    qor_picturebutton pb_1;
};
