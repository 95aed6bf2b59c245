#pragma once

#include "runtime/core/expression.h"

#include <vector>

namespace vx::expr {

struct function;

enum class node_kind {
    constant,
    name,
    call,       ///< a function of the library, its arguments worked out first
    negative,   ///< unary "-"
    negation,   ///< "not"
    chain,      ///< operands joined left to right by + - * /
    comparison, ///< = <> < <= > >=
    like,
    all_of, ///< "and" of every operand
    any_of, ///< "or" of every operand
    choice, ///< if(condition, then, otherwise): only the branch taken is worked out
    total,  ///< sum(operand for all)
};

enum class arithmetic { add, subtract, multiply, divide };
enum class comparison { equal, not_equal, less, less_equal, greater, greater_equal };

} // namespace vx::expr

namespace vx {

/// One step of a parsed expression. It owns the steps below it and never changes after parsing.
struct expression::node {
    expr::node_kind kind = expr::node_kind::constant;
    value constant;                                      ///< of a constant
    int handle = 0;                                      ///< of a name, from find_name
    const expr::function* called = nullptr;              ///< of a call
    expr::comparison compared = expr::comparison::equal; ///< of a comparison
    bool negated = false;                                ///< of a like: "not like"
    std::vector<expr::arithmetic> steps;                 ///< of a chain: steps[i] joins operands[i + 1]
    std::vector<node> operands;
};

} // namespace vx
