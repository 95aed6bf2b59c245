/*
 * Scans a statement once from left to right, jumping over quoted runs, bracketed names and
 * comments, to find how many values it takes.
 */
#include "runtime/data/statement_parameters.h"

#include <algorithm>

namespace vx {

int statement_parameters(QStringView sql)
{
    int highest = 0;
    qsizetype at = 0;
    const auto skip_past = [&](QStringView end) {
        const qsizetype found = sql.indexOf(end, at);
        // A run that is never closed reaches to the end of the statement.
        at = found < 0 ? sql.size() : found + end.size();
    };
    while (at < sql.size()) {
        const QChar character = sql[at++];
        if (character == '\'' || character == '"' || character == '`') {
            // A doubled quote inside is two quoted runs in a row, which this reads the same.
            skip_past(QStringView(&character, 1));
        } else if (character == '[') {
            skip_past(u"]");
        } else if (character == '-' && at < sql.size() && sql[at] == '-') {
            skip_past(u"\n");
        } else if (character == '/' && at < sql.size() && sql[at] == '*') {
            skip_past(u"*/");
        } else if (character == '?') {
            const qsizetype start = at;
            while (at < sql.size() && sql[at].isDigit())
                ++at;
            // For "?, ?5, ?" the highest goes from 1 to 5 to 6; a later "?2" would leave it at 6.
            highest =
                at > start ? std::max(highest, sql.mid(start, at - start).toString().toInt()) : highest + 1;
        }
    }
    return highest;
}

} // namespace vx
