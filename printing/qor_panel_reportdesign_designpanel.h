#pragma once

#include "layout/controls/qor_wrappers.h"
#include "layout/panel/qor_panel.h"

#include <array>
#include <cstdint>

/// The report designer's design surface: the four bands of a report one above the other (header,
/// detail, summary, page footer), each a white band area closed at its foot by a labelled bar. A bar
/// dragged with the left mouse button moves on release by the distance dragged: the band area above
/// it grows or shrinks, the bars and areas below follow. Nothing of it is read from or written to a
/// report; the heights live only in the geometry of the areas.
///
/// The surface places its children itself and never uses the grid: at its creation heights and
/// positions, then the full width at every resize. Its scroll bars move the bands over what they
/// cover, 100 units an arrow-click and 1000 a page; the bars go back to x 0 on a horizontal scroll,
/// so that their names stay at the left edge while the band areas move across.
class qor_panel_reportdesign_designpanel : public qor_panel {
public:
    qor_panel_reportdesign_designpanel(vx::control_host& host, QString name);

    /// Makes all eight children as wide as the surface; no height or position changes.
    void resize(int sizetype, int newwidth, int newheight) override;
    /// Puts the four bars back at x 0.
    void hscroll(unsigned scrollcode, int scrollpos) override;

    /// A band bar: remembers where the button went down, and moves its band on release.
    class band_bar : public qor_statictext {
    public:
        band_bar(qor_panel_reportdesign_designpanel& surface, QString name, int band);
        long lbuttondown(unsigned flags, int xpos, int ypos) override;
        long lbuttonup(unsigned flags, int xpos, int ypos) override;

    private:
        qor_panel_reportdesign_designpanel& surface_;
        int band_;
    };

    /// The press position on the last bar pressed, then the shift of the last release (positive up).
    std::int32_t mypos = 0;

    // Made in this order, the surface's control array.
    qor_panel yejiaopanel;  ///< page footer area
    qor_panel zhaiyaopanel; ///< summary area
    qor_panel xijiepanel;   ///< detail area
    qor_panel biaotoupanel; ///< header area
    band_bar yejiao;
    band_bar zhaiyao;
    band_bar xijie;
    band_bar biaotou;

private:
    /// Releases the button over the bar of `band` (0 header to 3 footer) at `ypos` from its top.
    void release_bar(int band, int ypos);

    std::array<band_bar*, 4> bars() { return {&biaotou, &xijie, &zhaiyao, &yejiao}; }
    std::array<qor_panel*, 4> areas() { return {&biaotoupanel, &xijiepanel, &zhaiyaopanel, &yejiaopanel}; }
};
