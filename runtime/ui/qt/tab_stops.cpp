/*
 * Builds the flat list of Tab stops by walking the hosts depth first. The children of a host are
 * filtered and sorted, and a nested host then puts its own stops where it stands, without being a
 * stop itself. Tab orders are therefore compared only between children of the same host.
 */
#include "runtime/ui/qt/tab_stops.h"

#include "runtime/ui/control.h"
#include "runtime/ui/control_host.h"
#include "runtime/ui/tab.h"

#include <algorithm>

namespace vx::qt {

namespace {

bool shown(const control& c)
{
    return c.visible() && c.enabled() && c.width() > 0 && c.height() > 0;
}

void collect(control_host& host, std::vector<control*>& stops)
{
    std::vector<control*> children;
    for (control* child : host.controls()) {
        // A host with order 0 stays, as its children may be stops; a hidden, disabled or
        // empty-sized one drops out with all it holds.
        if (shown(*child) && (child->tab_order() > 0 || dynamic_cast<control_host*>(child)))
            children.push_back(child);
    }
    // Order 0 sorts behind the numbered children, and the stable sort keeps equal ones in the
    // host's order: 20, 0, 10 becomes 10, 20, 0.
    const auto key = [](const control* c) { return c->tab_order() > 0 ? c->tab_order() : 1 << 30; };
    std::stable_sort(children.begin(), children.end(),
                     [&](const control* a, const control* b) { return key(a) < key(b); });
    for (control* child : children) {
        // Tested before the general host case, so that only the selected page is walked. Pages
        // count from 1; 0 or less adds no stops.
        if (auto* pages = dynamic_cast<tab*>(child)) {
            const int page = pages->selected_tab();
            if (page > 0) {
                if (auto* inner = dynamic_cast<control_host*>(pages->controls()[page - 1]))
                    collect(*inner, stops);
            }
        } else if (auto* inner = dynamic_cast<control_host*>(child)) {
            collect(*inner, stops);
        } else {
            stops.push_back(child);
        }
    }
}

} // namespace

std::vector<control*> tab_stops(control_host& host)
{
    std::vector<control*> stops;
    collect(host, stops);
    return stops;
}

} // namespace vx::qt
