#pragma once

#include "app/common/desk.h"
#include "app/settlement/stru_jiezhangshijian.h"
#include "app/settlement/stru_jiezhangshijianduan.h"

#include <optional>

namespace desk {

// Asking for a settlement's day, month or year and for a period of settlements: each opens its modal
// picker with the record and answers the record that came back, or nothing where the operator left
// the picker without confirming.

std::optional<stru_jiezhangshijian> ask_settlement_date(const stru_jiezhangshijian& proposal);
std::optional<stru_jiezhangshijianduan> ask_settlement_period(const stru_jiezhangshijianduan& proposal);

/// The date mask of a pickers' field for a kind code; "YYYY-MM-DD" for a code that is no kind's.
QString picker_mask(const QString& code);

} // namespace desk
