#pragma once

#include "runtime/sql/transaction.h"

#include <optional>

namespace desk {

// The organisation's name is the item "单位名称" of 信息, written once at the first start.

/// The stored name, which may be empty; nothing where there is none or it cannot be read.
std::optional<QString> read_organisation_name(vx::transaction& database);
/// Inserts the name as it was typed, blanks included, without committing.
[[nodiscard]] bool store_organisation_name(vx::transaction& database, const QString& name);

/// The question that confirms a typed name.
QString organisation_name_question(const QString& name);

} // namespace desk
