#pragma once

#include "app/common/desk.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/message_box.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

namespace desk {

/// One write of a save, and what the operator is told when it fails.
struct save_step {
    std::function<bool()> write;
    QString failure;
    /// "错误" shows the stop sign; any other title an information box.
    QString title = "错误";
    /// Where given, the box shows it whatever the title.
    std::optional<box_icon> icon = {};
};

/// Runs the steps in order in one transaction and commits. At the first step that fails, or where the
/// commit fails, everything is rolled back and that step's message is shown (the last step's for the
/// commit); nothing after it runs. Data windows keep what was typed: their rows count as saved only
/// once the commit succeeded.
[[nodiscard]] bool save(transaction& database, std::initializer_list<save_step> steps);

} // namespace desk
