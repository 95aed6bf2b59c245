/*
 * Builds one filter that tests the same pattern against both code columns.
 */
#include "app/charging/item_lookup.h"

#include "runtime/core/expression.h"

namespace desk {

QString items_containing(const QString& typed)
{
    const QString pattern = pattern_containing(typed);
    return "(收费代码 like " + pattern + ") or (拼音代码 like " + pattern + ")";
}

} // namespace desk
