#pragma once

#include "app/common/desk.h"
#include "runtime/sql/transaction.h"

namespace desk {

/// Whether a write that must touch exactly one row did.
inline bool changed_one(const write_result& result)
{
    return result.ok() && result.rows == 1;
}

} // namespace desk
