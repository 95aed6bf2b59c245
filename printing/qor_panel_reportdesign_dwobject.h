#pragma once

#include "layout/controls/qor_wrappers.h"
#include "layout/panel/qor_panel.h"

#include <array>

/// The report designer's object palette: one column of 22 picture buttons with the runtime's
/// built-in pictures, sixteen for the kinds of object a report holds (text to the date) and six for
/// the border styles. It lays the buttons out again at every size, each 101 × 88 and centred in its
/// row; the rows share the height. A click on a button changes nothing beyond the button.
class qor_panel_reportdesign_dwobject : public qor_panel {
public:
    static constexpr int button_count = 22;

    qor_panel_reportdesign_dwobject(vx::control_host& host, QString name);

    void constructor() override;

    // Made in this order, which is their row from the top.
    qor_picturebutton pb_1;
    qor_picturebutton pb_3;
    qor_picturebutton pb_4;
    qor_picturebutton pb_8;
    qor_picturebutton pb_7;
    qor_picturebutton pb_6;
    qor_picturebutton pb_5;
    qor_picturebutton pb_2;
    qor_picturebutton pb_9;
    qor_picturebutton pb_10;
    qor_picturebutton pb_14;
    qor_picturebutton pb_15;
    qor_picturebutton pb_13;
    qor_picturebutton pb_12;
    qor_picturebutton pb_11;
    qor_picturebutton pb_16;
    qor_picturebutton pb_18;
    qor_picturebutton pb_19;
    qor_picturebutton pb_20;
    qor_picturebutton pb_21;
    qor_picturebutton pb_17;
    qor_picturebutton pb_22;

    /// The buttons from the top.
    std::array<qor_picturebutton*, button_count> buttons();
};
