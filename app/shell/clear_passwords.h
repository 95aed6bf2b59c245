#pragma once

#include "runtime/sql/transaction.h"

namespace desk {

/// Hashes every 口令 of 操作人员 that is held in the clear, as after data carried over or a reset with an
/// SQL tool, and commits; a 口令 that is null stays null and matches nothing. The space that the clear
/// texts took in the file is overwritten. False, with nothing changed, where that fails.
[[nodiscard]] bool hash_clear_passwords(vx::transaction& database);

} // namespace desk
