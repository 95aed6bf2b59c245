/*
 * Walks a parsed tree recursively and works out its value at one position. Names are read from the
 * source, operators go to the arithmetic functions, and calls go to the library with their
 * arguments already evaluated. Nodes that need not evaluate everything, such as "and", "or" and
 * "if", are handled here, as is the sum, which evaluates its operand once per row.
 */
#include "runtime/core/expression_evaluator.h"

#include "runtime/core/expression_arithmetic.h"
#include "runtime/core/expression_functions.h"
#include "runtime/core/expression_like.h"

#include <array>

namespace vx::expr {

namespace {

using node = expression::node;

/// SQL's three-valued "and" (`stop_at` false) or "or" (`stop_at` true).
value logical(const node& tree, const expression_source& source, position at, bool stop_at)
{
    bool unknown = false;
    for (const node& operand : tree.operands) {
        const std::optional<bool> truth_of = truth(evaluate_node(operand, source, at));
        // An empty optional equals neither true nor false, so an unknown operand does not stop the
        // loop; a later one may still decide. Null and 0 give 0, while null and 1 give null.
        if (truth_of == stop_at)
            return stop_at ? 1 : 0;
        unknown = unknown || !truth_of;
    }
    return unknown ? value() : value(stop_at ? 0 : 1);
}

/// Over every row; rows where it is null add nothing.
value total(const node& operand, const expression_source& source, position at)
{
    // Starting from the integer 0 gives 0 over no rows and keeps a sum of integers an integer.
    value sum = 0;
    for (int row = 1; row <= source.row_count(); ++row) {
        // Just the row is replaced; the page and page count stay those of the caller.
        value addend = evaluate_node(operand, source, {row, at.page, at.page_count});
        if (addend.is_null())
            continue;
        if (addend.kind() == value_kind::text) {
            // Added as the number it holds, not joined.
            addend = addend.to_decimal();
            if (addend.is_null())
                return {};
        }
        sum = apply(arithmetic::add, sum, addend);
        if (sum.is_null())
            return {};
    }
    return sum;
}

value like(const node& tree, const expression_source& source, position at)
{
    const value text = evaluate_node(tree.operands[0], source, at);
    const value pattern = evaluate_node(tree.operands[1], source, at);
    if (text.is_null() || pattern.is_null())
        return {};
    // Comparing with the negated flag flips the result for "not like": a match gives 1 plain and 0
    // negated.
    return fits_like(text.text(), pattern.text()) != tree.negated ? 1 : 0;
}

} // namespace

value evaluate_node(const node& tree, const expression_source& source, position at)
{
    switch (tree.kind) {
    case node_kind::constant:
        return tree.constant;
    case node_kind::name:
        return source.read(tree.handle, at.row);
    case node_kind::call: {
        // The array has room for the largest argument count in the library, and the span covers
        // just those given, so a function can tell from its size whether an optional one is there.
        // The node must not hold more than max_arguments operands.
        std::array<value, max_arguments> arguments;
        for (std::size_t at_argument = 0; at_argument < tree.operands.size(); ++at_argument)
            arguments[at_argument] = evaluate_node(tree.operands[at_argument], source, at);
        return tree.called->work(std::span(arguments).first(tree.operands.size()), {source, at});
    }
    case node_kind::negative:
        return negative(evaluate_node(tree.operands[0], source, at));
    case node_kind::negation: {
        const std::optional<bool> truth_of = truth(evaluate_node(tree.operands[0], source, at));
        // Negating an unknown truth leaves it unknown.
        return truth_value(truth_of ? std::optional<bool>(!*truth_of) : std::nullopt);
    }
    case node_kind::chain: {
        // There is one operand more than there are steps, applied from left to right: 10 - 4 - 3
        // is 6 - 3, which is 3.
        value result = evaluate_node(tree.operands[0], source, at);
        for (std::size_t step = 0; step < tree.steps.size(); ++step)
            result = apply(tree.steps[step], result, evaluate_node(tree.operands[step + 1], source, at));
        return result;
    }
    case node_kind::comparison:
        return compare_by(tree.compared, evaluate_node(tree.operands[0], source, at),
                          evaluate_node(tree.operands[1], source, at));
    case node_kind::like:
        return like(tree, source, at);
    case node_kind::all_of:
        return logical(tree, source, at, false);
    case node_kind::any_of:
        return logical(tree, source, at, true);
    case node_kind::choice: {
        // A null condition takes the else branch, and the branch not taken is not evaluated.
        const bool chosen = truth(evaluate_node(tree.operands[0], source, at)).value_or(false);
        return evaluate_node(tree.operands[chosen ? 1 : 2], source, at);
    }
    case node_kind::total:
        return total(tree.operands[0], source, at);
    }
    return {};
}

} // namespace vx::expr
