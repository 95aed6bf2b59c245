#pragma once

#include "layout/controls/qor_wrappers.h"
#include "layout/datawindow/qor_datawindow.h"
#include "layout/panel/qor_panel.h"

/// qor_statdatawindow: a ready-made panel of a data window over a strip of four framed texts.
///
/// Every resize keeps the data window filling the panel above the strip, which stays 72 high along
/// the panel's foot, and divides the width equally among the four texts. Its holder gives the data
/// window its data object and writes the texts, which read "none" until then.
class qor_statdatawindow : public qor_panel {
public:
    qor_statdatawindow(vx::control_host& host, QString name);

    void constructor() override;

    // Made in this order, which is the order of the panel's children.
    qor_datawindow dw;
    qor_statictext st_4;
    qor_statictext st_3;
    qor_statictext st_2;
    qor_statictext st_1;
};
