/*
 * Parses formula text into a shared tree, evaluates it at a position, and writes values back as
 * formula text. Parsing runs the tokenizer and then the parser, and a failure in either gives
 * nothing. The literal functions go the other way, quoting and bracketing a value so that it can
 * be placed inside a larger formula.
 */
#include "runtime/core/expression.h"

#include "runtime/core/expression_arithmetic.h"
#include "runtime/core/expression_evaluator.h"
#include "runtime/core/expression_like.h"
#include "runtime/core/expression_parser.h"

namespace vx {

std::optional<expression> expression::parse(QStringView text, const expression_source& source)
{
    const auto tokens = expr::tokenize(text);
    if (!tokens)
        return std::nullopt;
    std::optional<node> root = expr::parse_tokens(*tokens, source);
    if (!root)
        return std::nullopt;
    expression parsed;
    // The tree is const once built, so copies of the expression can share it.
    parsed.root_ = std::make_shared<const node>(std::move(*root));
    return parsed;
}

value expression::evaluate(const expression_source& source, position at) const
{
    // A default-constructed expression has no tree and evaluates to null.
    if (!root_)
        return {};
    return expr::evaluate_node(*root_, source, at);
}

bool expression::holds(const expression_source& source, position at) const
{
    // Null, and a result that is no number, count as not holding.
    return expr::truth(evaluate(source, at)).value_or(false);
}

namespace {

QString quoted(const QString& text)
{
    // Works on a copy, since replace changes the string in place: it's becomes 'it''s'.
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

/// A minus sign in brackets, so that the constant stands alone whatever is written around it.
QString call_of(QStringView function, const value& argument)
{
    return function.toString() + u'(' + quoted(argument.text()) + u')';
}

QString signed_number(const QString& digits)
{
    return digits.startsWith(u'-') ? u'(' + digits + u')' : digits;
}

} // namespace

QString literal(const value& constant)
{
    switch (constant.kind()) {
    case value_kind::null:
        // The language has no word for null; a date that is none is null.
        return QStringLiteral("date('')");
    case value_kind::text:
        return quoted(constant.text());
    case value_kind::integer:
        return signed_number(constant.text());
    case value_kind::decimal: {
        const QString digits = constant.text();
        // A whole decimal gets a point so that it does not read as an integer: 5 becomes 5.0 and
        // -5 becomes (-5.0).
        return signed_number(digits.contains(u'.') ? digits : digits + QStringLiteral(".0"));
    }
    case value_kind::date:
        return call_of(u"date", constant);
    case value_kind::time:
        return call_of(u"time", constant);
    case value_kind::datetime:
        return call_of(u"datetime", constant);
    }
    return {};
}

QString pattern_containing(const QString& part)
{
    // The part is escaped before the outer wildcards are added, or they would be escaped too;
    // literal then doubles its single quotes.
    return literal(u'%' + expr::escaped_for_like(part) + u'%');
}

} // namespace vx
