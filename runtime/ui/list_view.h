#pragma once

#include "runtime/ui/control.h"
#include "runtime/ui/picture_list.h"

#include <vector>

namespace vx {

/// Items in rows under column headings, each with a picture from the control's list. Items and
/// columns are counted from 1; column 1 is the item's label.
class list_view : public control {
public:
    list_view(control_host& host, QString name);

    /// Answers the picture's number, from 1.
    int add_picture(const QString& name);
    colour picture_mask_colour() const { return pictures_.mask_colour(); }
    /// See picture_list.h; for the items added afterwards.
    void set_picture_mask_colour(colour mask) { pictures_.set_mask_colour(mask); }
    /// `width` in units.
    int add_column(const QString& label, alignment align, int width);
    int add_item(const QString& label, int picture = 0);
    /// False where there is no such item or column.
    bool set_item(int index, int column, const QString& text);
    QString item_text(int index, int column = 1) const;
    bool delete_item(int index);
    void delete_items();
    int total_items() const;
    int selected_index() const;
    bool select_item(int index);

    virtual void clicked(int /*index*/) {}
    virtual void doubleclicked(int /*index*/) {}
    virtual void selectionchanged(int /*index*/) {}

private:
    picture_list pictures_;
};

} // namespace vx
