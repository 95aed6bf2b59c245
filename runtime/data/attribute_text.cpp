/*
 * Reads and writes the small text syntax by which attributes are asked for and set. A describe
 * text is first cut into requests, and each one can then be tested for the form that carries an
 * expression and a row; a modify text becomes pairs of path and value. modify_value writes what
 * the quoted branch of read_modify_text reads, so its escapes and those in read_quoted must change
 * together. Nothing is kept between calls.
 */
#include "runtime/data/attribute_text.h"

namespace vx {

namespace {

bool is_blank(QChar character)
{
    return character.isSpace();
}

/// The quoted text starting at `at`, with "~" escapes read; `at` ends after the closing quote.
std::optional<QString> read_quoted(QStringView text, qsizetype& at)
{
    // `at` must stand on the opening quote, which both callers check first. The other kind of
    // quote is then ordinary text.
    const QChar quote = text[at++];
    QString read;
    while (at < text.size()) {
        QChar character = text[at++];
        if (character == quote)
            return read;
        // A "~" that ends the text has nothing to escape and is kept as itself; the loop then ends
        // without a closing quote, and the result is nothing.
        if (character == '~' && at < text.size()) {
            character = text[at++];
            if (character == 't')
                character = '\t';
            else if (character == 'n')
                character = '\n';
            else if (character == 'r')
                character = '\r';
        }
        read += character;
    }
    return std::nullopt;
}

} // namespace

std::vector<QString> describe_requests(QStringView text)
{
    std::vector<QString> requests;
    QString request;
    QChar quote;
    int depth = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (!quote.isNull()) {
            // The escape is copied undecoded, since read_quoted decodes it later. Taking both
            // characters at once keeps "~'" from closing the quote.
            if (character == '~' && at + 1 < text.size()) {
                request += character;
                request += text[++at];
                continue;
            }
            if (character == quote)
                quote = QChar();
        } else if (character == '\'' || character == '"') {
            quote = character;
        } else if (character == '(') {
            ++depth;
        } else if (character == ')') {
            // A stray ")" must not take the depth below 0, or later blanks would no longer
            // separate requests.
            depth = std::max(depth - 1, 0);
        } else if (is_blank(character) && depth == 0) {
            if (!request.isEmpty())
                requests.push_back(std::exchange(request, QString()));
            continue;
        }
        request += character;
    }
    // An unclosed quote or parenthesis ends here too, with the rest of the text as one last
    // request.
    if (!request.isEmpty())
        requests.push_back(request);
    return requests;
}

std::optional<evaluate_request> read_evaluate_request(QStringView request)
{
    const QStringView keyword = u"evaluate";
    if (!request.startsWith(keyword, Qt::CaseInsensitive))
        return std::nullopt;
    QStringView rest = request.mid(keyword.size()).trimmed();
    if (!rest.startsWith('(') || !rest.endsWith(')'))
        return std::nullopt;
    // One character cannot be both parentheses, so the size is at least 2 here.
    rest = rest.mid(1, rest.size() - 2).trimmed();
    if (rest.isEmpty() || (rest[0] != '\'' && rest[0] != '"'))
        return std::nullopt;
    qsizetype at = 0;
    std::optional<QString> formula = read_quoted(rest, at);
    if (!formula)
        return std::nullopt;
    // The comma is sought only after the closing quote, so commas inside the expression do no
    // harm.
    rest = rest.mid(at).trimmed();
    if (!rest.startsWith(','))
        return std::nullopt;
    bool number = false;
    const int row = rest.mid(1).trimmed().toString().toInt(&number);
    if (!number)
        return std::nullopt;
    return evaluate_request{*formula, row};
}

modify_text read_modify_text(QStringView text)
{
    modify_text read;
    qsizetype at = 0;
    const auto skip_blanks = [&] {
        while (at < text.size() && is_blank(text[at]))
            ++at;
    };
    for (skip_blanks(); at < text.size(); skip_blanks()) {
        const qsizetype start = at;
        while (at < text.size() && text[at] != '=' && !is_blank(text[at]))
            ++at;
        assignment next{text.mid(start, at - start).toString(), {}};
        skip_blanks();
        if (at >= text.size() || text[at] != '=') {
            // The assignments read so far stay in the result beside the error.
            read.error = QStringLiteral("expected '=' after %1").arg(next.path);
            return read;
        }
        ++at;
        skip_blanks();
        if (at < text.size() && (text[at] == '\'' || text[at] == '"')) {
            std::optional<QString> quoted = read_quoted(text, at);
            if (!quoted) {
                read.error = QStringLiteral("unterminated value of %1").arg(next.path);
                return read;
            }
            next.value = std::move(*quoted);
        } else {
            const qsizetype value_start = at;
            // Only a blank ends a bare value, so "a.b=c=d" gives the value "c=d".
            while (at < text.size() && !is_blank(text[at]))
                ++at;
            next.value = text.mid(value_start, at - value_start).toString();
        }
        read.assignments.push_back(std::move(next));
    }
    return read;
}

QString modify_value(QString text)
{
    // "~" is doubled first; done later, it would also double the "~" put before each quote. The
    // text a~b'c becomes 'a~~b~'c'.
    text.replace(u'~', QStringLiteral("~~")).replace(u'\'', QStringLiteral("~'")).replace(u'\t', u' ');
    return u'\'' + text + u'\'';
}

QString join_conditional(const QString& fixed, const QString& formula)
{
    return formula.isEmpty() ? fixed : fixed + QStringLiteral("~t") + formula;
}

} // namespace vx
