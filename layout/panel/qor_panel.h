#pragma once

#include "layout/constraint_variables.h"
#include "layout/grid/grid_layout.h"
#include "runtime/ui/user_object.h"

#include <vector>

/// The layout panel, from which every panel of the desk derives: a user object that lays its child
/// controls out on a grid of cells, by the constraint that each child carries (see
/// constraint_variables.h), every time its own size is set. A child panel that the layout resizes
/// lays out its own children in turn, so nested panels follow their window.
///
/// A derived panel makes its controls as members (so they are its children in the order of their
/// declaration) and calls setconstraint() from its `constructor` event, once the window exists:
///
///     void constructor() override { qor_panel::constructor(); setconstraint(); }
///
/// From then on each `resize` moves every child that starts in a cell into it by anchor and insets,
/// and resizes it on the axes that it fills. The grid's arithmetic is layout/grid's; the panel only
/// applies it. A derived panel that extends `resize` runs this one first.
///
/// The panel owns none of its children; their owner (the derived panel) destroys them. A child
/// destroyed while it still stands in the grid is a mistake of the program: the next layout pass
/// raises vx::runtime_fault null_object when it reaches that child's cell, having placed the children
/// of the cells before it, and the fault goes to the application's handler.
class qor_panel : public vx::user_object, public constraint_variables {
public:
    qor_panel(vx::control_host& host, QString name);
    /// A panel that is a page of a tab makes the tab show its first page.
    ~qor_panel() override;

    /// Reads every child's constraint through fc_getconstraint and builds the grid from those that
    /// start in the layout (x or y not 0), then switches the layout on. Nothing moves until the next
    /// size change. Called again, it builds the grid afresh from the constraints as they stand then.
    void setconstraint();
    /// Switches the layout off or on again over the grid already built.
    void setuselayout(bool tf) { uselayout_ = tf; }
    bool uselayout() const { return uselayout_; }
    /// The grid that setconstraint built; empty before.
    const grid::cell_grid& cells() const { return grid_; }

    /// The layout pass, while the layout is on.
    void resize(int sizetype, int newwidth, int newheight) override;

protected:
    void release(vx::control& child) override;

private:
    grid::cell_grid grid_;
    std::vector<vx::control*> items_; ///< the child of each grid item; null once it is destroyed
    bool uselayout_ = false;
};
