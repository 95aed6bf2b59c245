/*
 * Makes a row's present values its saved state, clearing its change marks.
 */
#include "runtime/data/stored_row.h"

#include <algorithm>

namespace vx {

void stored_row::mark_saved()
{
    originals = values;
    std::fill(modified.begin(), modified.end(), false);
    status = row_status::not_modified;
}

} // namespace vx
