/*
 * Cuts formula text into numbers, quoted texts, names and symbols in one pass from left to right.
 * The first character decides the kind of token, and each branch moves the position past what it
 * took. An unclosed quote or an unknown character rejects the whole text. Operator words such as
 * "and" come out as names.
 */
#include "runtime/core/expression_lexer.h"

namespace vx::expr {

namespace {

bool is_digit(QChar c)
{
    // Just the ASCII digits count; digits of other scripts may continue a name but do not start a
    // number.
    return c >= u'0' && c <= u'9';
}

/// The character at `at`, a surrogate pair taken whole; `width` is its length in UTF-16 units.
char32_t character_at(QStringView text, qsizetype at, qsizetype& width)
{
    // A lone surrogate is returned as it stands; it is no letter, so outside quotes it is
    // rejected.
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        width = 2;
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    }
    width = 1;
    return text[at].unicode();
}

bool starts_name(char32_t c)
{
    return c == U'_' || QChar::isLetter(c);
}

bool continues_name(char32_t c)
{
    return c == U'_' || QChar::isLetterOrNumber(c);
}

qsizetype digits_from(QStringView text, qsizetype at)
{
    while (at < text.size() && is_digit(text[at]))
        ++at;
    return at;
}

} // namespace

std::optional<std::vector<token>> tokenize(QStringView text)
{
    std::vector<token> tokens;
    qsizetype at = 0;
    while (at < text.size()) {
        const QChar c = text[at];
        qsizetype width = 1;
        const char32_t whole = character_at(text, at, width);
        if (c.isSpace()) {
            ++at;
        } else if (is_digit(c) || (c == u'.' && at + 1 < text.size() && is_digit(text[at + 1]))) {
            // Takes 12, 12. and .5 alike: for .5 no digits are found first, and the point then
            // starts the second run. A second point is left over, so 1.2.3 splits into 1.2 and .3.
            qsizetype end = digits_from(text, at);
            if (end < text.size() && text[end] == u'.')
                end = digits_from(text, end + 1);
            tokens.push_back({token_kind::number, text.sliced(at, end - at).toString()});
            at = end;
        } else if (c == u'\'' || c == u'"') {
            QString spelling;
            qsizetype end = at + 1;
            for (;;) {
                if (end == text.size())
                    return std::nullopt;
                // The quote that opened the text is the one that closes it, and doubled it stands
                // for itself: 'it''s' yields it's. The other kind of quote is an ordinary
                // character.
                if (text[end] == c) {
                    if (end + 1 < text.size() && text[end + 1] == c) {
                        spelling += c;
                        end += 2;
                        continue;
                    }
                    break;
                }
                spelling += text[end++];
            }
            tokens.push_back({token_kind::text, spelling});
            at = end + 1;
        } else if (starts_name(whole)) {
            qsizetype end = at + width;
            // The condition sets width to that of the character just tested, so the step passes a
            // surrogate pair whole.
            while (end < text.size() && continues_name(character_at(text, end, width)))
                end += width;
            tokens.push_back({token_kind::name, text.sliced(at, end - at).toString()});
            at = end;
        } else {
            const QStringView pair = text.sliced(at, std::min<qsizetype>(2, text.size() - at));
            // Pairs are tried before single symbols, or "<=" would split into "<" and "=".
            if (pair == u"<=" || pair == u">=" || pair == u"<>") {
                tokens.push_back({token_kind::symbol, pair.toString()});
                at += 2;
            } else if (QStringView(u"+-*/(),=<>").contains(c)) {
                tokens.push_back({token_kind::symbol, QString(c)});
                ++at;
            } else {
                return std::nullopt;
            }
        }
    }
    // The closing token is added even for an empty text, so the list is never empty.
    tokens.push_back({token_kind::end, {}});
    return tokens;
}

} // namespace vx::expr
