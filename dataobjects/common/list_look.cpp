/*
 * Builds the titles, cells and computed fields of lists as plain values, which the caller appends
 * to a data object and may still adjust, as the price list does with its alignments.
 */
#include "dataobjects/common/list_look.h"

namespace desk {

object_definition list_title(const QString& column, rect place, const QString& text, font face)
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
        .font = face,
        .align = alignment::centre,
        .border = border_style::raised,
        .text_colour = colours::yellow,
        .background = colours::purple,
    };
}

// The column goes into both name and text, so a caller can rename the object and keep its column.
object_definition list_cell(const QString& column, rect place, int tab_order, border_style border, band where)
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
        .border = border,
        .tab_order = tab_order,
    };
}

// No band is set here; a total has to be moved to the summary band by its caller.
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

} // namespace desk
