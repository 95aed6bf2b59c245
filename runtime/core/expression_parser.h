#pragma once

#include "runtime/core/expression_lexer.h"
#include "runtime/core/expression_node.h"

namespace vx::expr {

/// Brackets, calls, "not" and "-" nested deeper than this are refused, so that neither parsing nor
/// evaluating can run out of stack. Chains of the same operator are flat and count once.
inline constexpr int max_nesting = 64;

/// The tree of the whole token list, names resolved by `source`. Nothing for a malformed list, an
/// unknown name or function, a call with the wrong number of arguments, or nesting beyond max_nesting.
std::optional<expression::node> parse_tokens(const std::vector<token>& tokens,
                                             const expression_source& source);

} // namespace vx::expr
