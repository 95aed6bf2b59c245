#pragma once

#include <QString>

#include <optional>

#include "app/common/desk.h"

namespace desk {

/// What the cashier is told when a rule of the desk does not go through: a message box with this
/// title and text, the stop sign where `stop` is set and the information sign otherwise.
struct notice {
    QString title;
    QString text;
    bool stop = false;

    bool operator==(const notice&) const = default;
};

/// The answer of a rule that writes: nothing where it went through, else what to tell.
struct [[nodiscard]] outcome {
    std::optional<notice> failure;

    bool ok() const { return !failure; }
};

} // namespace desk
