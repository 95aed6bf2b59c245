#pragma once

#include "layout/controls/qor_wrappers.h"
#include "layout/panel/qor_panel.h"

/// The print preview's status strip: the message (document name, printing state) at the left, taking
/// all the width beyond 800 units, then the current page and the page count, 400 each. The texts start
/// empty; the preview's events write them.
class qor_printpanel_stat : public qor_panel {
public:
    qor_printpanel_stat(vx::control_host& host, QString name);

    void constructor() override;

    // Made in this order, so the page count is the strip's first child.
    qor_statictext yeshu;      ///< page count
    qor_statictext dangqianye; ///< current page
    qor_statictext xinxi;      ///< message
};
