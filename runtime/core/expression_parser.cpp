/*
 * Turns a token list into one expression tree in a single pass from left to right. Each grammar
 * level asks the next tighter one for its operands and builds a node only where an operator was
 * found, so a lone operand comes back as it is. All levels share one position in the list and one
 * nesting count. Nothing is retried: an empty result at any level passes straight up and refuses
 * the whole expression. Names and functions are looked up while parsing, so a finished tree holds
 * handles and function pointers instead of spellings.
 */
#include "runtime/core/expression_parser.h"

#include "runtime/core/expression_functions.h"

namespace vx::expr {

namespace {

using node = expression::node;
using maybe_node = std::optional<node>;

/// Numbers as written: a point makes a decimal, and a whole number too large for 64 bits is refused.
std::optional<value> number_value(const QString& spelling)
{
    if (spelling.contains(u'.'))
        return decimal::parse(spelling);
    bool fits = false;
    // The sign matters for the range: "-9223372036854775808" fits in 64 bits, while the same
    // digits without the minus are one too large.
    const qlonglong whole = spelling.toLongLong(&fits);
    if (!fits)
        return std::nullopt;
    return value(whole);
}

// The kind needs no setting, since a new node is a constant.
node constant_node(value constant)
{
    node made;
    made.constant = std::move(constant);
    return made;
}

node parent_of(node_kind kind, std::vector<node> operands)
{
    node made;
    made.kind = kind;
    made.operands = std::move(operands);
    return made;
}

/// Recursive descent, lowest precedence first: or, and, not, comparison and like, + -, * /, unary -.
class parser {
public:
    parser(const std::vector<token>& tokens, const expression_source& source)
        : tokens_(tokens), source_(source)
    {
    }

    // Succeeds only if the expression reaches the end token. In "a b" the disjunction stops after
    // "a", and the "b" left over refuses the list.
    maybe_node whole()
    {
        maybe_node root = disjunction();
        if (!root || peek().kind != token_kind::end)
            return std::nullopt;
        return root;
    }

private:
    /// Counts one level of nesting for as long as it lives.
    class level {
    public:
        explicit level(parser& owner) : owner_(owner) { ++owner_.nesting_; }
        ~level() { --owner_.nesting_; }
        level(const level&) = delete;
        level& operator=(const level&) = delete;
        // The level itself is already counted, so the 64th is still allowed and the 65th is
        // refused. Callers must ask before they recurse, or the stack is not bounded.
        bool too_deep() const { return owner_.nesting_ > max_nesting; }

    private:
        parser& owner_;
    };

    // Looking past the end gives the last token again, so a lookahead needs no check of its own.
    // The list must hold at least one token, since size() - 1 would wrap around on an empty one.
    const token& peek(std::size_t ahead = 0) const
    {
        return tokens_[std::min(next_ + ahead, tokens_.size() - 1)];
    }
    bool is_symbol(QStringView symbol, std::size_t ahead = 0) const
    {
        return peek(ahead).kind == token_kind::symbol && peek(ahead).spelling == symbol;
    }
    // Keywords are plain name tokens to the lexer and are told apart here, in either case. A
    // quoted "and" is of kind text and never matches.
    bool is_word(QStringView word, std::size_t ahead = 0) const
    {
        return peek(ahead).kind == token_kind::name &&
               peek(ahead).spelling.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool take_symbol(QStringView symbol)
    {
        if (!is_symbol(symbol))
            return false;
        ++next_;
        return true;
    }
    bool take_word(QStringView word)
    {
        if (!is_word(word))
            return false;
        ++next_;
        return true;
    }
    // Keeps a keyword from being read as a name, so that "a + and" is refused. "sum" and "if" are
    // not among them: they are special only before "(" and can otherwise name a value.
    bool is_reserved() const
    {
        for (const QStringView word : {u"and", u"or", u"not", u"like", u"for", u"all"}) {
            if (is_word(word))
                return true;
        }
        return false;
    }

    /// Operands of "and" or "or" in one flat node.
    template <class parse_operand>
    maybe_node flat(node_kind kind, QStringView word, parse_operand operand)
    {
        maybe_node first = (this->*operand)();
        // Without the word no node is made, so an "and" or "or" node has at least two operands. "a
        // or b or c" becomes one node with three, and a long list adds no depth.
        if (!first || !is_word(word))
            return first;
        std::vector<node> operands{std::move(*first)};
        while (take_word(word)) {
            maybe_node more = (this->*operand)();
            if (!more)
                return std::nullopt;
            operands.push_back(std::move(*more));
        }
        return parent_of(kind, std::move(operands));
    }

    // "and" binds tighter because it supplies the operands of "or": "a or b and c" is any_of(a,
    // all_of(b, c)).
    maybe_node disjunction() { return flat(node_kind::any_of, u"or", &parser::conjunction); }
    maybe_node conjunction() { return flat(node_kind::all_of, u"and", &parser::negation); }

    maybe_node negation()
    {
        if (!take_word(u"not"))
            return comparison_or_like();
        // Each "not" recurses once, so "not not a" takes two levels. The count must go up before
        // the call below. As the operand is a whole comparison, "not a = b" negates the comparison
        // and not "a".
        const level deeper(*this);
        maybe_node operand = deeper.too_deep() ? std::nullopt : negation();
        if (!operand)
            return std::nullopt;
        return parent_of(node_kind::negation, {std::move(*operand)});
    }

    // Takes one test at most. In "a = b = c" the second "=" stays unread, and the caller then
    // finds a token it cannot use.
    maybe_node comparison_or_like()
    {
        maybe_node left = sum_chain();
        if (!left)
            return std::nullopt;
        // "not" after an operand is taken only with "like" right behind it, hence the look one
        // token ahead before anything is consumed.
        if (is_word(u"like") || (is_word(u"not") && is_word(u"like", 1))) {
            const bool negated = take_word(u"not");
            take_word(u"like");
            maybe_node pattern = sum_chain();
            if (!pattern)
                return std::nullopt;
            node made = parent_of(node_kind::like, {std::move(*left), std::move(*pattern)});
            made.negated = negated;
            return made;
        }
        static constexpr std::pair<QStringView, comparison> tests[] = {
            {u"=", comparison::equal},   {u"<>", comparison::not_equal},
            {u"<", comparison::less},    {u"<=", comparison::less_equal},
            {u">", comparison::greater}, {u">=", comparison::greater_equal},
        };
        // The order of the tests does not matter: a symbol's whole spelling is compared, so "<"
        // does not match a "<=" token.
        for (const auto& [symbol, test] : tests) {
            if (take_symbol(symbol)) {
                maybe_node right = sum_chain();
                if (!right)
                    return std::nullopt;
                node made = parent_of(node_kind::comparison, {std::move(*left), std::move(*right)});
                made.compared = test;
                return made;
            }
        }
        return left;
    }

    /// Operands joined left to right in one flat node.
    template <class parse_operand>
    maybe_node chain(std::pair<QStringView, arithmetic> first_step,
                     std::pair<QStringView, arithmetic> second_step, parse_operand operand)
    {
        maybe_node first = (this->*operand)();
        if (!first)
            return std::nullopt;
        // "8 - 3 + 2" gives the operands 8, 3, 2 and the steps subtract, add. Working them out
        // from the left gives 7, where nesting to the right would give 3.
        node made = parent_of(node_kind::chain, {std::move(*first)});
        for (;;) {
            arithmetic step{};
            if (take_symbol(first_step.first))
                step = first_step.second;
            else if (take_symbol(second_step.first))
                step = second_step.second;
            else
                break;
            maybe_node more = (this->*operand)();
            if (!more)
                return std::nullopt;
            // Step and operand are added together, which keeps steps one shorter than operands.
            made.steps.push_back(step);
            made.operands.push_back(std::move(*more));
        }
        // No operator followed, so the operand goes up without a chain around it.
        if (made.steps.empty())
            return std::move(made.operands.front());
        return made;
    }

    maybe_node sum_chain()
    {
        return chain({u"+", arithmetic::add}, {u"-", arithmetic::subtract}, &parser::product_chain);
    }
    maybe_node product_chain()
    {
        return chain({u"*", arithmetic::multiply}, {u"/", arithmetic::divide}, &parser::unary);
    }

    maybe_node unary()
    {
        if (!is_symbol(u"-"))
            return primary();
        ++next_;
        // A minus before a number belongs to it, so that the most negative whole number can be written.
        if (peek().kind == token_kind::number) {
            // A minus between operands never gets here, since sum_chain has already taken it: "5
            // -3" is still a subtraction.
            const std::optional<value> number = number_value(u'-' + tokens_[next_++].spelling);
            if (!number)
                return std::nullopt;
            return constant_node(*number);
        }
        // Only a minus before something other than a number nests. "- -3" is a negative node over
        // the constant -3.
        const level deeper(*this);
        maybe_node operand = deeper.too_deep() ? std::nullopt : unary();
        if (!operand)
            return std::nullopt;
        return parent_of(node_kind::negative, {std::move(*operand)});
    }

    maybe_node primary()
    {
        const token& first = peek();
        switch (first.kind) {
        case token_kind::number: {
            ++next_;
            const std::optional<value> number = number_value(first.spelling);
            if (!number)
                return std::nullopt;
            return constant_node(*number);
        }
        case token_kind::text:
            ++next_;
            return constant_node(first.spelling);
        case token_kind::name:
            // Must come before the name is taken, because is_reserved looks at the current token.
            if (is_reserved())
                return std::nullopt;
            ++next_;
            if (is_symbol(u"("))
                return call(first.spelling);
            return name(first.spelling);
        case token_kind::symbol:
            if (take_symbol(u"(")) {
                // Brackets leave no node of their own; they only restart at the loosest level and
                // count towards the nesting. The level lives until the closing bracket has been
                // read.
                const level deeper(*this);
                maybe_node inner = deeper.too_deep() ? std::nullopt : disjunction();
                if (!inner || !take_symbol(u")"))
                    return std::nullopt;
                return inner;
            }
            return std::nullopt;
        case token_kind::end:
            return std::nullopt;
        }
        return std::nullopt;
    }

    maybe_node name(const QString& spelling)
    {
        const std::optional<int> handle = source_.find_name(spelling);
        if (!handle)
            return std::nullopt;
        node made;
        made.kind = node_kind::name;
        made.handle = *handle;
        return made;
    }

    /// The name has been taken and "(" is next.
    maybe_node call(const QString& function_name)
    {
        const level deeper(*this);
        if (deeper.too_deep())
            return std::nullopt;
        take_symbol(u"(");
        // "sum" and "if" are settled before the library is searched, so a library function of
        // either name could not be reached. "sum" takes one operand and needs "for all" after it.
        if (function_name.compare(u"sum", Qt::CaseInsensitive) == 0) {
            maybe_node operand = disjunction();
            if (!operand || !take_word(u"for") || !take_word(u"all") || !take_symbol(u")"))
                return std::nullopt;
            return parent_of(node_kind::total, {std::move(*operand)});
        }
        std::vector<node> arguments;
        // An immediate ")" is a call without arguments. After a comma another argument must
        // follow, so "f(a,)" is refused.
        if (!take_symbol(u")")) {
            do {
                maybe_node argument = disjunction();
                if (!argument)
                    return std::nullopt;
                arguments.push_back(std::move(*argument));
            } while (take_symbol(u","));
            if (!take_symbol(u")"))
                return std::nullopt;
        }
        const int count = static_cast<int>(arguments.size());
        if (function_name.compare(u"if", Qt::CaseInsensitive) == 0)
            return count == 3 ? maybe_node(parent_of(node_kind::choice, std::move(arguments))) : std::nullopt;
        const function* called = find_function(function_name);
        // The evaluator can rely on this: a call node has a function and a number of operands
        // within its bounds.
        if (!called || count < called->fewest_arguments || count > called->most_arguments)
            return std::nullopt;
        node made = parent_of(node_kind::call, std::move(arguments));
        made.called = called;
        return made;
    }

    // Both are borrowed and must outlive the parser, which lives only for one parse_tokens call.
    const std::vector<token>& tokens_;
    const expression_source& source_;
    std::size_t next_ = 0;
    int nesting_ = 0;
};

} // namespace

std::optional<expression::node> parse_tokens(const std::vector<token>& tokens,
                                             const expression_source& source)
{
    return parser(tokens, source).whole();
}

} // namespace vx::expr
