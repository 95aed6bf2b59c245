#pragma once

#include "runtime/ui/drop_down_list_box.h"

#include <vector>

namespace vx {

/// A drop-down list whose items carry a picture each, from the control's list of pictures.
class drop_down_picture_list_box : public drop_down_list_box {
public:
    drop_down_picture_list_box(control_host& host, QString name);

    /// Answers the picture's number, from 1.
    int add_picture(const QString& name);
    /// An item with picture `picture` (0: none).
    int add_item(const QString& item, int picture);
    using drop_down_list_box::add_item;

private:
    std::vector<QString> pictures_;
};

} // namespace vx
