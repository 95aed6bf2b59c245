#pragma once

#include "runtime/data/data_store.h"

namespace desk {

// Saving the operators (dw_caozuorenyuan). Only an administrator reaches the operators, so a save
// that left none would lock the desk out of its own master data for good.

/// Whether an operator with the right "01" is left, counted in the open transaction.
[[nodiscard]] bool administrator_remains(vx::transaction& database);

/// The operators' save without its commit: the update, then the check that an administrator is
/// left. False at the first step that fails; the caller rolls back.
[[nodiscard]] bool write_operators(vx::transaction& database, vx::data_store& operators);

} // namespace desk
