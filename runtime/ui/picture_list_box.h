#pragma once

#include "runtime/ui/list_box.h"
#include "runtime/ui/picture_list.h"

namespace vx {

/// A list box whose items carry a picture each, from the control's list of pictures.
class picture_list_box : public list_box {
public:
    picture_list_box(control_host& host, QString name);

    /// Answers the picture's number, from 1.
    int add_picture(const QString& name);
    colour picture_mask_colour() const { return pictures_.mask_colour(); }
    /// See picture_list.h; for the items added afterwards.
    void set_picture_mask_colour(colour mask) { pictures_.set_mask_colour(mask); }
    /// An item with picture `picture` (0: none).
    int add_item(const QString& item, int picture);
    using list_box::add_item;

private:
    picture_list pictures_;
};

} // namespace vx
