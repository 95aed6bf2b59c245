#pragma once

#include "runtime/ui/edit_control.h"

namespace vx {

/// A field with a list that drops down. Items are counted from 1; 0 means none. The field is one
/// line high; the rest of the control's height is how far the list drops.
class drop_down_list_box : public edit_control {
public:
    drop_down_list_box(control_host& host, QString name);

    /// Adds at the end, or in order where sorted; answers the item's number.
    int add_item(const QString& item);
    /// Inserts before item `index`; answers the new item's number.
    int insert_item(const QString& item, int index);
    /// False where there is no such item.
    bool delete_item(int index);
    void reset();
    int item_count() const;
    QString item_text(int index) const;
    /// The first item after `after` that starts with `start`; 0 where none does.
    int find_item(const QString& start, int after = 0) const;
    /// Selects the item and shows its text; 0 empties the field. False where there is no such item.
    bool select_item(int index);
    int selected_index() const;
    /// The field's text: the selected item's, or what was typed where editing is allowed.
    QString text() const override;
    void set_text(const QString& text) override;
    bool allow_edit() const { return allow_edit_; }
    void set_allow_edit(bool editable);
    bool sorted() const { return sorted_; }
    void set_sorted(bool sorted);
    int limit() const { return limit_; }
    void set_limit(int characters);

    /// The user chose another item.
    virtual void selectionchanged(int index);
    // `modified`: the user typed into an editable field and left it.

protected:
    drop_down_list_box(control_host& host, QString name, QWidget* combo);
    void place_widget() override;

private:
    bool allow_edit_ = false;
    bool sorted_ = false;
    int limit_ = 0;
};

} // namespace vx
