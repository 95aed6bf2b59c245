#pragma once

#include "runtime/core/expression.h"

#include <span>

namespace vx::expr {

/// What a function may look at besides its arguments.
struct call_site {
    const expression_source& source;
    position at;
};

/// No function of the library takes more.
inline constexpr int max_arguments = 3;

/// A function whose arguments are all worked out before it is called. ("if" and "sum" are not
/// among them: they decide themselves what to work out.)
struct function {
    QStringView name;
    int fewest_arguments = 0;
    int most_arguments = 0;
    value (*work)(std::span<const value> arguments, const call_site& site) = nullptr;
};

/// The function of that name, in any case; nothing for an unknown one.
const function* find_function(QStringView name);

} // namespace vx::expr
