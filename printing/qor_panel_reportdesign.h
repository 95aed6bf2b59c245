#pragma once

#include "layout/panel/qor_panel.h"
#include "printing/qor_panel_reportdesign_designpanel.h"
#include "printing/qor_panel_reportdesign_dwobject.h"
#include "printing/qor_panel_reportdesign_font.h"

/// The report designer in one panel: the object palette down the left side, the font toolbar along
/// the top and the design surface filling the rest, laid out at every size. The palette keeps 142
/// across and the toolbar 108 down; the surface takes the rest. Nothing passes between the three,
/// and nothing done in them reaches a report or is stored.
class qor_panel_reportdesign : public qor_panel {
public:
    qor_panel_reportdesign(vx::control_host& host, QString name);

    void constructor() override;

    /// The smallest size, in units, at which every control shows whole: the palette's buttons one
    /// under the other as it draws them, and beside it the font toolbar up to its last button.
    vx::extent whole_size() const;

    // Made in this order, the panel's control array.
    qor_panel_reportdesign_font uo_3;               ///< font toolbar
    qor_panel_reportdesign_designpanel designpanel; ///< design surface
    qor_panel_reportdesign_dwobject uo_1;           ///< object palette
};
