/*
 * Supplies the form field, the department lookup and the amount query that the receipt's data
 * objects share.
 */
#include "dataobjects/charging/receipt_look.h"

#include "database/line_amount.h"

namespace desk {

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

QString receipt_amount()
{
    // The subquery refers to the outer query's row, so that query must name 发票记录 without an alias.
    return "(select " + books::sum_of_lines_in_yuan() +
           " from 收费记录 where 收费记录.发票编号 = 发票记录.发票编号)";
}

} // namespace desk
