#include "runtime/ui/drop_down_picture_list_box.h"

#include "runtime/ui/qt/look.h"

#include <QComboBox>
#include <QIcon>

namespace vx {

drop_down_picture_list_box::drop_down_picture_list_box(control_host& host, QString name)
    : drop_down_list_box(host, std::move(name))
{
}

int drop_down_picture_list_box::add_picture(const QString& name)
{
    pictures_.push_back(name);
    return static_cast<int>(pictures_.size());
}

int drop_down_picture_list_box::add_item(const QString& item, int picture)
{
    const int index = add_item(item);
    if (picture >= 1 && picture <= static_cast<int>(pictures_.size()))
        static_cast<QComboBox*>(widget())->setItemIcon(
            index - 1, qt::icon_of(pictures_[static_cast<std::size_t>(picture - 1)]));
    return index;
}

} // namespace vx
