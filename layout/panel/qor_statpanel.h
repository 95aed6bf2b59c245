#pragma once

#include "layout/controls/qor_statictext.h"
#include "layout/panel/qor_panel.h"

/// A ready-made status strip: three framed texts in one row, of which the left one, st_1, takes the
/// width that the panel has beyond the other two (457 each); all three are 72 high and centred in
/// the panel's height. Its holder sets what the texts show on the texts themselves.
class qor_statpanel : public qor_panel {
public:
    qor_statpanel(vx::control_host& host, QString name);

    void constructor() override;

    // Made in this order, so st_3 is the panel's first child and st_1 its third.
    qor_statictext st_3;
    qor_statictext st_2;
    qor_statictext st_1;
};
