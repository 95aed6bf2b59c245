#pragma once

#include "runtime/ui/drop_down_list_box.h"
#include "runtime/ui/picture_list.h"

#include <vector>

namespace vx {

/// A drop-down list whose items carry a picture each, from the control's list of pictures.
class drop_down_picture_list_box : public drop_down_list_box {
public:
    drop_down_picture_list_box(control_host& host, QString name);

    /// Answers the picture's number, from 1.
    int add_picture(const QString& name);
    colour picture_mask_colour() const { return pictures_.mask_colour(); }
    /// See picture_list.h; for the items added afterwards.
    void set_picture_mask_colour(colour mask) { pictures_.set_mask_colour(mask); }
    /// An item with picture `picture` (0: none).
    int add_item(const QString& item, int picture);
    using drop_down_list_box::add_item;

private:
    picture_list pictures_;
};

} // namespace vx
