#include "dataobjects/charging/receipt_look.h"

namespace vx {

object_definition list_title(const QString& column, rect place, const QString& text)
{
    return {
        .kind = object_kind::text,
        .name = column + "_t",
        .band = band::header,
        .x = place.x,
        .y = place.y,
        .width = place.width,
        .height = place.height,
        .text = text.isEmpty() ? column : text,
        .align = alignment::centre,
        .border = border_style::raised,
        .text_colour = colours::yellow,
        .background = colours::purple,
    };
}

object_definition list_cell(const QString& column, rect place, int tab_order, band where)
{
    return {
        .kind = object_kind::column,
        .name = column,
        .band = where,
        .x = place.x,
        .y = place.y,
        .width = place.width,
        .height = place.height,
        .text = column,
        .tab_order = tab_order,
    };
}

object_definition computed(const QString& name, const QString& expression, rect place, const QString& format)
{
    return {
        .kind = object_kind::compute,
        .name = name,
        .x = place.x,
        .y = place.y,
        .width = place.width,
        .height = place.height,
        .text = expression,
        .format = format,
    };
}

object_definition printed(const QString& column, rect place, const QString& format)
{
    object_definition field = list_cell(column, place);
    field.format = format;
    field.font.points = 10;
    return field;
}

child_list department_names()
{
    return {.data_object = "dw_listkeshi", .data_column = "科室代码", .display_column = "科室名称"};
}

child_list item_names()
{
    return {.data_object = "dw_listshoufeixiangmu", .data_column = "收费代码", .display_column = "项目名称"};
}

} // namespace vx
