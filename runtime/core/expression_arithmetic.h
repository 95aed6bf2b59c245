#pragma once

#include "runtime/core/expression_node.h"

namespace vx::expr {

// Operators over values. None throws: null in, an overflow or a division by zero give null.

/// "+" joins when either side is a text; otherwise it adds, like the other three.
/// Two integers give an integer (but "/" gives a decimal); any other numbers give a decimal.
value apply(arithmetic step, const value& left, const value& right);
value negative(const value& operand);
/// The remainder of a division cut toward zero, so that it has the sign of `dividend`.
value remainder(const value& dividend, const value& divisor);

/// 1, 0, or null where one side is null or the two cannot be compared.
value compare_by(comparison test, const value& left, const value& right);

/// Truth is a number other than 0; nothing for null and for what is no number.
std::optional<bool> truth(const value& tested);
value truth_value(std::optional<bool> truth);

} // namespace vx::expr
