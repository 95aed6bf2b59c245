#pragma once

#include "runtime/core/expression_node.h"

namespace vx::expr {

/// The value of a parsed tree at a position. Never throws.
value evaluate_node(const expression::node& tree, const expression_source& source, position at);

} // namespace vx::expr
