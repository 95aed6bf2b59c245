/*
 * Looks the column up by the object's `text` at each call and returns its kind or codes by value,
 * so a caller's codes do not follow later changes to the definition.
 */
#include "runtime/ui/data_window_column.h"

namespace vx {

value_kind kind_of(const data_store& store, const object_definition& object)
{
    const column_definition* column = store.definition().find_column(object.text);
    return column ? column->type.kind : value_kind::text;
}

std::vector<code> codes_of(const data_store& store, const object_definition& object)
{
    if (!object.codes.empty())
        return object.codes;
    const column_definition* column = store.definition().find_column(object.text);
    return column ? column->codes : std::vector<code>{};
}

} // namespace vx
