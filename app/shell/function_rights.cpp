/*
 * Builds a row filter from a right code.
 */
#include "app/shell/function_rights.h"

namespace desk {

namespace {

bool is_right_code(const QString& right)
{
    return right.size() == 2 && right[0] >= u'0' && right[0] <= u'9' && right[1] >= u'0' && right[1] <= u'9';
}

} // namespace

QString function_list_filter(const QString& right)
{
    // For "02" the filter is bz like '%02%', which keeps "0102" and drops "01".
    return is_right_code(right) ? "bz like '%" + right + "%'" : "1 = 0";
}

} // namespace desk
