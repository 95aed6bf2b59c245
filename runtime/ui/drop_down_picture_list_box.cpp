/*
 * Adds an item through the base list, then hangs its picture on the row that the base reports.
 */
#include "runtime/ui/drop_down_picture_list_box.h"

#include <QComboBox>
#include <QIcon>

namespace vx {

drop_down_picture_list_box::drop_down_picture_list_box(control_host& host, QString name)
    : drop_down_list_box(host, std::move(name))
{
}

int drop_down_picture_list_box::add_picture(const QString& name)
{
    return pictures_.add(name);
}

int drop_down_picture_list_box::add_item(const QString& item, int picture)
{
    const int index = add_item(item);
    // Item 3 is combo row 2; a null icon leaves the item with its text alone.
    if (const QIcon shown = pictures_.icon(picture); !shown.isNull())
        static_cast<QComboBox*>(widget())->setItemIcon(index - 1, shown);
    return index;
}

} // namespace vx
