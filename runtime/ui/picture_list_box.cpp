#include "runtime/ui/picture_list_box.h"

#include "runtime/ui/qt/look.h"

#include <QIcon>
#include <QListWidget>

namespace vx {

picture_list_box::picture_list_box(control_host& host, QString name) : list_box(host, std::move(name)) {}

int picture_list_box::add_picture(const QString& name)
{
    pictures_.push_back(name);
    return static_cast<int>(pictures_.size());
}

int picture_list_box::add_item(const QString& item, int picture)
{
    const int index = add_item(item);
    if (picture >= 1 && picture <= static_cast<int>(pictures_.size()))
        static_cast<QListWidget*>(widget())->item(index - 1)->setIcon(
            qt::icon_of(pictures_[static_cast<std::size_t>(picture - 1)]));
    return index;
}

} // namespace vx
