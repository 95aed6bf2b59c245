#pragma once

#include "runtime/ui/control.h"
#include "runtime/ui/picture_list.h"

#include <cstdint>
#include <map>
#include <vector>

class QTreeWidgetItem;

namespace vx {

/// An item's handle: given out when it is inserted, never reused. 0 stands for the top of the tree;
/// no_item is what the calls answer where there is no such item.
using tree_handle = std::int32_t;
inline constexpr tree_handle no_item = -1;

/// What find_item looks for from an item.
enum class tree_navigation {
    root,
    next,
    previous,
    parent,
    child,
    first_visible,
    next_visible,
    previous_visible,
    current
};

/// A tree of labelled items with pictures from the control's list (counted from 1; 0 none).
class tree_view : public control {
public:
    tree_view(control_host& host, QString name);
    ~tree_view() override;

    int add_picture(const QString& name);
    colour picture_mask_colour() const { return pictures_.mask_colour(); }
    /// See picture_list.h; for the items added afterwards.
    void set_picture_mask_colour(colour mask) { pictures_.set_mask_colour(mask); }
    /// Inserts as the last child of `parent` (0: at the top); no_item where `parent` names none.
    tree_handle insert_item_last(tree_handle parent, const QString& label, int picture);
    /// Removes the item with everything below it; 0 empties the tree. False where there is no such item.
    bool delete_item(tree_handle item);
    /// The item reached from `from` (ignored for root and current); no_item where there is none, as
    /// for the parent of a top-level item.
    tree_handle find_item(tree_navigation where, tree_handle from) const;
    QString label(tree_handle item) const;
    bool set_label(tree_handle item, const QString& label);
    int picture_index(tree_handle item) const;
    bool expand_item(tree_handle item);
    bool collapse_item(tree_handle item);
    bool is_expanded(tree_handle item) const;
    bool select_item(tree_handle item);
    /// The selected item, or no_item.
    tree_handle selected_item() const;
    bool lines_at_root() const { return lines_at_root_; }
    void set_lines_at_root(bool lines);

    virtual void selectionchanged(tree_handle /*oldhandle*/, tree_handle /*newhandle*/) {}
    virtual void clicked(tree_handle /*handle*/) {}
    virtual void doubleclicked(tree_handle /*handle*/) {}

private:
    QTreeWidgetItem* item(tree_handle handle) const;
    tree_handle handle_of(const QTreeWidgetItem* item) const;

    picture_list pictures_;
    std::map<tree_handle, QTreeWidgetItem*> items_;
    tree_handle next_handle_ = 1;
    bool lines_at_root_ = false;
};

} // namespace vx
