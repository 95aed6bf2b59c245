#include "layout/panel/qor_panel.h"

#include "layout/fc_getconstraint.h"
#include "runtime/core/runtime_fault.h"
#include "runtime/ui/tab.h"

#include <algorithm>

qor_panel::qor_panel(vx::control_host& host, QString name) : vx::user_object(host, std::move(name))
{
    set_border(vx::border_style::lowered);
    set_background_colour(vx::colours::button_face);
    set_text("none");
    set_size(1733, 728);
}

qor_panel::~qor_panel()
{
    if (auto* pages = dynamic_cast<vx::tab*>(&parent()))
        static_cast<void>(pages->select_tab(1));
}

void qor_panel::setconstraint()
{
    std::vector<stru_constraint> constraints;
    items_.clear();
    for (vx::control* child : controls()) {
        const stru_constraint c = fc_getconstraint(*child);
        if (c.x == 0 && c.y == 0)
            continue;
        constraints.push_back(c);
        items_.push_back(child);
    }
    grid_ = grid::cell_grid(std::move(constraints));
    uselayout_ = true;
}

void qor_panel::resize(int sizetype, int newwidth, int newheight)
{
    vx::user_object::resize(sizetype, newwidth, newheight);
    if (!uselayout_)
        return;
    for (const grid::item_placement& placed : grid::lay_out(grid_, {newwidth, newheight})) {
        vx::control* child = items_[placed.item];
        if (!child)
            throw vx::runtime_fault(vx::fault_code::null_object, "a child of panel " + name().toStdString() +
                                                                     " laid out after it was destroyed");
        const vx::rect& area = placed.where.area;
        child->set_position(area.x, area.y);
        if (placed.where.fills_width || placed.where.fills_height)
            child->set_size(area.width, area.height);
    }
}

void qor_panel::release(vx::control& child)
{
    std::replace(items_.begin(), items_.end(), &child, static_cast<vx::control*>(nullptr));
    vx::user_object::release(child);
}
