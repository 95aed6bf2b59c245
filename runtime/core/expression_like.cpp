/*
 * Matches text against a like pattern without recursion, and escapes text for use inside one. The
 * pattern is first cut into pieces, each a case-folded character, a "_" or a "%". The text is
 * folded the same way, so the walk compares plain code points. An empty text fits an empty pattern
 * or one made of "%" alone.
 */
#include "runtime/core/expression_like.h"

#include <QList>

#include <vector>

namespace vx::expr {

namespace {

struct piece {
    enum class kind { character, any_one, any_run };
    kind is = kind::character;
    char32_t character = 0;
};

std::vector<piece> pieces_of(QStringView pattern)
{
    // Whole code points, so that "_" takes a surrogate pair as one character.
    const QList<uint> characters = pattern.toUcs4();
    std::vector<piece> pieces;
    for (qsizetype at = 0; at < characters.size(); ++at) {
        const char32_t c = characters[at];
        if (c == U'%')
            pieces.push_back({piece::kind::any_run});
        else if (c == U'_')
            pieces.push_back({piece::kind::any_one});
        else if (c == U'\\' && at + 1 < characters.size())
            pieces.push_back({piece::kind::character, QChar::toCaseFolded(char32_t(characters[++at]))});
        else
            pieces.push_back({piece::kind::character, QChar::toCaseFolded(c)});
    }
    return pieces;
}

} // namespace

bool fits_like(QStringView text, QStringView pattern)
{
    const std::vector<piece> pieces = pieces_of(pattern);
    std::vector<char32_t> characters;
    for (const uint c : text.toUcs4())
        characters.push_back(QChar::toCaseFolded(char32_t(c)));

    // Walk both; on a mismatch let the last "%" take one character more and try again.
    std::size_t at = 0;
    std::size_t next = 0;
    // pieces.size() stands for no "%" met yet, which makes a mismatch final.
    std::size_t last_run = pieces.size();
    std::size_t run_end = 0;
    while (at < characters.size()) {
        if (next < pieces.size() && pieces[next].is == piece::kind::any_run) {
            last_run = next++;
            run_end = at;
        } else if (next < pieces.size() &&
                   (pieces[next].is == piece::kind::any_one || pieces[next].character == characters[at])) {
            ++next;
            ++at;
        } else if (last_run < pieces.size()) {
            // With "%ab" on "aab", "b" fails at 1, so the run takes the first "a" and the walk
            // resumes there and fits.
            next = last_run + 1;
            at = ++run_end;
        } else {
            return false;
        }
    }
    // The text is used up: a left-over "%" fits an empty run, any other piece has nothing to take.
    while (next < pieces.size() && pieces[next].is == piece::kind::any_run)
        ++next;
    return next == pieces.size();
}

QString escaped_for_like(QStringView part)
{
    QString escaped;
    escaped.reserve(part.size());
    for (const QChar c : part) {
        if (c == u'%' || c == u'_' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

} // namespace vx::expr
