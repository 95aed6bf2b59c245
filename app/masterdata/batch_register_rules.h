#pragma once

#include "runtime/data/data_store.h"

namespace desk {

// Saving the register of invoice books (dw_fapiaoshiyongqingkuang). Charging may open a book, advance
// its 当前票号 or use it up while the register is open, so the register's rows can be stale: the data
// object finds each row it writes by 状态 and 当前票号 as read, besides 领票时间, so that a save never
// writes back an old state or number and never deletes or renumbers a book that charging has opened
// meanwhile. And charging draws on the one book in use, so two in use would make every charge fail.

/// Whether at most one book is "使用中", counted in the open transaction.
[[nodiscard]] bool at_most_one_book_in_use(vx::transaction& database);

/// The register's save without its commit: under the write lock, the update, then the count of books
/// in use, so that stopping one book and starting another in one save works. False at the first step
/// that fails, a row that is gone or stale among them; the caller rolls back.
[[nodiscard]] bool write_register(vx::transaction& database, vx::data_store& register_rows);

} // namespace desk
