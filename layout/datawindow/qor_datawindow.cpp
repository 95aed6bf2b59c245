/*
 * Adds constraint layouts for up to four panel types to the runtime's datawindow, along with row
 * highlighting and a read-only switch. Constraints are first read in by setconstraint(), then
 * setuselayout() switches the panel's grid on using the objects' present sizes. From then on
 * setconstraint() ignores that panel until its layout is switched off.
 */
#include "layout/datawindow/qor_datawindow.h"

#include "layout/grid/constraint_string.h"
#include "layout/grid/datawindow_grid.h"
#include "runtime/core/runtime_fault.h"
#include "runtime/core/text.h"

namespace {

/// The slot of a panel type, or the fault of an index out of range.
std::size_t slot_of(int paneltype)
{
    if (paneltype < 1 || paneltype > 4)
        throw vx::runtime_fault(vx::fault_code::index_out_of_range,
                                "panel type " + std::to_string(paneltype) + " is not 1 to 4");
    return static_cast<std::size_t>(paneltype - 1);
}

// What the const layout() refers to for a panel that has no layout yet; it lives as long as the
// program, so the reference stays good.
const stru_layout_datawindow no_layout;

} // namespace

qor_datawindow::qor_datawindow(vx::control_host& host, QString name) : vx::datawindow(host, std::move(name))
{
    set_border(vx::border_style::lowered);
    set_live_scroll(true);
    set_size(1600, 700);
}

void qor_datawindow::constructor()
{
    vx::datawindow::constructor();
    // Keeps the select statement as it stands once the inherited constructor event has run.
    sqlselect = get_sql_select();
}

void qor_datawindow::setconstraint(int paneltype, const QString& panelname,
                                   std::span<const QString> constraint)
{
    // Checked first, so a wrong panel type faults even when the constraint is empty.
    const std::size_t slot = slot_of(paneltype);
    if (uselayout_[slot] || constraint.empty())
        return;
    grid::read_constraint_strings(layout(paneltype), {static_cast<std::int16_t>(paneltype), panelname},
                                  constraint);
}

void qor_datawindow::setuselayout(int paneltype, bool tflayout)
{
    const std::size_t slot = slot_of(paneltype);
    uselayout_[slot] = tflayout;
    if (!tflayout)
        return;
    static_cast<void>(modify(u"DataWindow.Detail.Height.AutoSize='yes'"));
    // Reading constraints is what makes the slot, so setconstraint() has to come before this.
    if (layout_.size() <= slot)
        throw vx::runtime_fault(vx::fault_code::null_object, "panel " + std::to_string(paneltype) + " of " +
                                                                 name().toStdString() +
                                                                 " switched on without constraints");
    // The grid asks for sizes by object name; describe() answers in text, which is turned into
    // whole numbers here.
    grid::switch_on_grid(layout_[slot], [this](const QString& object) {
        return vx::extent{vx::to_integer(describe(object + ".Width")),
                          vx::to_integer(describe(object + ".height"))};
    });
}

void qor_datawindow::setreadonly(bool tf)
{
    static_cast<void>(modify(tf ? u"DataWindow.ReadOnly='YES'" : u"DataWindow.ReadOnly='NO'"));
}

void qor_datawindow::highlight_current_row()
{
    select_row(0, false);
    // With no current row the old selection is cleared and nothing takes its place.
    if (const int current = get_row(); current >= 1)
        select_row(current, true);
}

void qor_datawindow::rowfocuschanged(int currentrow)
{
    vx::datawindow::rowfocuschanged(currentrow);
    if (highlight_current_row_)
        highlight_current_row();
}

const stru_layout_datawindow& qor_datawindow::layout(int paneltype) const
{
    const std::size_t slot = slot_of(paneltype);
    return slot < layout_.size() ? layout_[slot] : no_layout;
}

stru_layout_datawindow& qor_datawindow::layout(int paneltype)
{
    const std::size_t slot = slot_of(paneltype);
    // Grows just as far as needed: asking for panel 3 first also makes empty layouts for 1 and 2.
    if (layout_.size() <= slot)
        layout_.resize(slot + 1);
    return layout_[slot];
}

bool qor_datawindow::uselayout(int paneltype) const
{
    return uselayout_[slot_of(paneltype)];
}
