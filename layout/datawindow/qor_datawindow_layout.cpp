// The layout pass of a data window: every panel on every size change, then the columns' drop-down
// children.

#include "layout/datawindow/qor_datawindow.h"

#include "layout/border_width.h"
#include "layout/fc_setdatawindowchildwidth.h"
#include "layout/grid/datawindow_grid.h"
#include "layout/grid/datawindow_layout.h"
#include "runtime/core/text.h"

#include <algorithm>
#include <utility>

namespace {

/// Switches repainting off for one pass and on again, also when the pass ends in a fault.
class redraw_held {
public:
    explicit redraw_held(vx::datawindow& window) : window_(window) { window_.set_redraw(false); }
    ~redraw_held() { window_.set_redraw(true); }
    redraw_held(const redraw_held&) = delete;
    redraw_held& operator=(const redraw_held&) = delete;

private:
    vx::datawindow& window_;
};

// The attribute text brings the `=` and the opening quote and this adds the closing one, so
// `amount`, `.x='` and 40 give `amount.x='40'`.
QString assignment(const QString& object, QStringView attribute, long long number)
{
    return object + attribute.toString() + QString::number(number) + '\'';
}

} // namespace

void qor_datawindow::resize(int sizetype, int newwidth, int newheight)
{
    vx::datawindow::resize(sizetype, newwidth, newheight);
    // The bands show inside the border: laid out over the whole control, the objects that reach the
    // right or the bottom, a total at the foot of a list above all, would end under it.
    const int edges = 2 * border_width(border());
    const int across = edges + (beside_scroll_bar_ ? vertical_scroll_bar_width() : 0);
    // The border and the scroll bar are measured in pixels. For a data object in pixels the
    // control's size is therefore converted first and the deduction taken from it; otherwise the
    // deduction itself is converted to layout units. The floor of 0 keeps a control smaller than
    // its border from passing a negative size on.
    if (store().has_definition() && store().definition().measure == vx::measure::pixels)
        resized(sizetype, std::max(0, vx::x_to_pixels(newwidth) - across),
                std::max(0, vx::y_to_pixels(newheight) - edges));
    else
        resized(sizetype, std::max(0, newwidth - vx::x_to_units(across)),
                std::max(0, newheight - vx::y_to_units(edges)));
}

void qor_datawindow::resized(int /*sizetype*/, int newwidth, int newheight)
{
    for (const stru_layout_datawindow& slot : layout_) {
        // The vector can hold empty records between described panels, and their panel type of 0
        // keeps them out of the pass.
        if (slot.panel.paneltype != 0)
            setlayout(slot.panel, newwidth, newheight);
    }
    for (int column = 1; column <= vx::to_integer(describe(u"DataWindow.Column.Count")); ++column)
        fc_setdatawindowchildwidth(*this, describe(QString("#%1.Name").arg(column)));
}

void qor_datawindow::setlayout(const stru_datawindowpanel& panel, int newwidth, int newheight)
{
    if (!uselayout(panel.paneltype))
        return;
    // Taken only after the early return, so that a panel whose layout is off does not touch the
    // redraw state at all.
    const redraw_held held(*this);
    // The const overload is chosen on purpose, because the other one would create a record for a
    // panel that has none.
    const stru_layout_datawindow& record = std::as_const(*this).layout(panel.paneltype);
    const grid::cell_grid cells = grid::recorded_grid(record);
    const std::vector<stru_constraint_datawindow>& objects = record.constraintarray;
    const grid::band_heights bands{vx::to_integer(describe(u"DataWindow.Header.Height")),
                                   vx::to_integer(describe(u"DataWindow.Summary.Height")),
                                   vx::to_integer(describe(u"DataWindow.Footer.Height"))};
    // An item's number is its position in `constraintarray`, which is how both the size lookup
    // here and the placements below find the object's name.
    const grid::band_layout laid =
        grid::lay_out_band(cells, panel.panelname, {newwidth, newheight}, bands, [&](int item) {
            const QString& object = objects[item].name;
            return vx::extent{vx::to_integer(describe(object + ".Width")),
                              vx::to_integer(describe(object + ".height"))};
        });
    if (laid.detail_height)
        static_cast<void>(modify(assignment("DataWindow.Detail", u".Height='", *laid.detail_height)));
    for (const grid::item_placement& placed : laid.items) {
        const QString& object = objects[placed.item].name;
        const vx::rect& area = placed.where.area;
        // Position is written for every placed object, but a size only on an axis that the object
        // fills. On the other axis the object keeps its own size, which the next pass reads back
        // through describe.
        if (placed.where.fills_width) {
            static_cast<void>(modify(assignment(object, u".x='", area.x)));
            static_cast<void>(modify(assignment(object, u".width='", area.width)));
        } else {
            static_cast<void>(modify(assignment(object, u".X='", area.x)));
        }
        static_cast<void>(modify(assignment(object, u".y='", area.y)));
        if (placed.where.fills_height)
            static_cast<void>(modify(assignment(object, u".height='", area.height)));
    }
}
