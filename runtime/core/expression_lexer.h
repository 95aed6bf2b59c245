#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace vx::expr {

enum class token_kind { number, text, name, symbol, end };

struct token {
    token_kind kind = token_kind::end;
    /// The digits (with their point), the text without its quotes, the name, or the symbol.
    QString spelling;
};

/// The tokens of an expression, ending with one of kind `end`. Blanks and line breaks only part
/// tokens. Nothing for a character that starts no token, or for a text without its closing quote.
std::optional<std::vector<token>> tokenize(QStringView text);

} // namespace vx::expr
