#pragma once

#include "runtime/ui/list_box.h"

namespace vx {

/// A list box whose items carry a picture each, from the control's list of pictures.
class picture_list_box : public list_box {
public:
    picture_list_box(control_host& host, QString name);

    /// Answers the picture's number, from 1.
    int add_picture(const QString& name);
    /// An item with picture `picture` (0: none).
    int add_item(const QString& item, int picture);
    using list_box::add_item;

private:
    std::vector<QString> pictures_;
};

} // namespace vx
