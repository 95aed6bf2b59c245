/*
 * Adds items to a list box and gives each the icon of its numbered picture.
 */
#include "runtime/ui/picture_list_box.h"

#include <QIcon>
#include <QListWidget>

namespace vx {

picture_list_box::picture_list_box(control_host& host, QString name) : list_box(host, std::move(name)) {}

int picture_list_box::add_picture(const QString& name)
{
    return pictures_.add(name);
}

int picture_list_box::add_item(const QString& item, int picture)
{
    const int index = add_item(item);
    // Items count from 1 here and from 0 in Qt. Without an icon the item shows its text alone.
    if (const QIcon shown = pictures_.icon(picture); !shown.isNull())
        static_cast<QListWidget*>(widget())->item(index - 1)->setIcon(shown);
    return index;
}

} // namespace vx
