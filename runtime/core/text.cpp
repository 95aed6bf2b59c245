#include "runtime/core/text.h"

#include <limits>

namespace vx {

namespace {

/// UTF-16 units of the character that starts at `at`.
qsizetype character_size(QStringView text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

QStringView without_blanks(QStringView text)
{
    const auto blank = [](QChar character) { return character == u' ' || character == u'\t'; };
    while (!text.isEmpty() && blank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text;
}

} // namespace

int character_count(QStringView text)
{
    int count = 0;
    for (qsizetype at = 0; at < text.size(); at += character_size(text, at))
        ++count;
    return count;
}

QString typed_text(QStringView text, line_breaks breaks, int* cursor)
{
    QString kept;
    kept.reserve(text.size());
    int moved = cursor ? *cursor : 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (character == u'\t')
            kept += u' ';
        else if (character.unicode() >= 0x20 || (character == u'\n' && breaks == line_breaks::kept))
            kept += character;
        else if (cursor && at < *cursor)
            --moved;
    }
    if (cursor)
        *cursor = moved;
    return kept;
}

bool same_name(QStringView left, QStringView right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

int to_integer(QStringView text)
{
    text = without_blanks(text);
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);
    if (text.isEmpty())
        return 0;
    long long number = 0;
    for (const QChar character : text) {
        if (character < u'0' || character > u'9')
            return 0;
        number = number * 10 + (character.unicode() - u'0');
        if (number > std::numeric_limits<int>::max() + 1LL)
            return 0;
    }
    number = negative ? -number : number;
    return number > std::numeric_limits<int>::max() ? 0 : static_cast<int>(number);
}

} // namespace vx
