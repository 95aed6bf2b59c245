#pragma once

#include "layout/controls/qor_control.h"
#include "runtime/data/data_store.h"
#include "runtime/ui/tree_view.h"

#include <memory>

/// A tree view filled from the rows of a data object. Column 1 of a row is its code, two characters
/// to a level ("01", "0101", "010101"), column 2 its name; the rows come in tree order, as sorting
/// such codes gives. Each row becomes one item labelled "code:name", with the tree's one picture.
class qor_treeview : public qor_control<vx::tree_view, treeview_defaults> {
public:
    qor_treeview(vx::control_host& host, QString name);
    ~qor_treeview() override;

    /// Makes a new data store for the data object of that name, on vx::sqlca, in place of the one
    /// held before. It retrieves nothing yet. An unknown name gives a store without rows.
    void setdatastore(const QString& dtstring);
    /// Empties the tree, retrieves the rows with the argument "%" and builds the tree from them. A
    /// row hangs under the last row before it whose code is at least one level shorter, so a code
    /// that is several levels longer than the one before it goes one level down, and the rows after
    /// it still find their parents. Nothing at all before
    /// setdatastore: the tree keeps its items. A failed retrieval leaves the tree empty.
    void showview();

private:
    std::unique_ptr<vx::data_store> dt_;
};
