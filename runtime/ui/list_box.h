#pragma once

#include "runtime/ui/control.h"

#include <vector>

namespace vx {

/// A list of items, counted from 1.
class list_box : public control {
public:
    list_box(control_host& host, QString name);

    int add_item(const QString& item);
    int insert_item(const QString& item, int index);
    bool delete_item(int index);
    void reset();
    int item_count() const;
    QString item_text(int index) const;
    int find_item(const QString& start, int after = 0) const;
    /// The selected item (the first one where several may be), 0 where none is.
    int selected_index() const;
    bool select_item(int index);
    bool is_selected(int index) const;
    /// Selects or deselects one item of a list that allows several.
    void set_state(int index, bool selected);
    bool multi_select() const { return multi_select_; }
    void set_multi_select(bool several);
    bool sorted() const { return sorted_; }
    void set_sorted(bool sorted);

    virtual void selectionchanged(int index);
    virtual void doubleclicked(int index);

private:
    bool setting_ = false;
    bool multi_select_ = false;
    bool sorted_ = false;
};

} // namespace vx
