/*
 * Shows a value by a pattern, choosing the kind of pattern by what it contains. Null gives an
 * empty string, and an empty or "[general]" pattern gives the value's plain text. After that "@"
 * is looked for first, then date and time places, then digit places, and the first found decides.
 * A value that cannot be read as the pattern needs falls back to its plain text instead of
 * failing.
 */
#include "runtime/core/format.h"

#include "runtime/core/calendar_pattern.h"
#include "runtime/core/runtime_fault.h"

#include <algorithm>

namespace vx {

namespace {

/// "0" and "#" with the point and the thousands separator among them; literal text around.
struct number_pattern {
    QStringView prefix;
    QStringView suffix;
    int least_whole = 1;
    int least_places = 0;
    int most_places = 0;
    bool grouped = false;
    bool percent = false;
};

std::optional<number_pattern> number_pattern_of(QStringView pattern)
{
    const auto is_digit_place = [](QChar character) { return character == u'0' || character == u'#'; };
    const auto first = std::find_if(pattern.begin(), pattern.end(), is_digit_place);
    if (first == pattern.end())
        return std::nullopt;
    // base() of the reverse iterator is one past the last digit place, so the range includes it.
    const auto last = std::find_if(pattern.rbegin(), pattern.rend(), is_digit_place).base();
    const QStringView places(first, last);
    const qsizetype point = places.indexOf(u'.');
    const QStringView whole = point < 0 ? places : places.left(point);
    const QStringView fraction = point < 0 ? QStringView() : places.mid(point + 1);

    number_pattern number;
    number.prefix = QStringView(pattern.begin(), first);
    number.suffix = QStringView(last, pattern.end());
    // At least one whole digit is asked for, so "#.00" shows a zero before the point just as
    // "0.00" does.
    number.least_whole = std::max<int>(1, whole.count(u'0'));
    number.least_places = int(fraction.count(u'0'));
    number.most_places = int(fraction.count(u'0') + fraction.count(u'#'));
    number.grouped = whole.contains(u',');
    // Only a "%" in the text around the digits counts; it is also shown from there.
    number.percent = number.prefix.contains(u'%') || number.suffix.contains(u'%');
    return number;
}

QString formatted_number(decimal number, const number_pattern& pattern)
{
    if (pattern.percent)
        number = number * decimal(100);
    QString digits = number.text(pattern.most_places);
    // The sign is set aside so that padding and grouping see digits only. With "000", -5 becomes
    // "-005"; with the sign left in it would be "0-5".
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    const qsizetype point = digits.indexOf(u'.');
    QString whole = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    // Places written "#" lose their zeros, those written "0" keep them: under "0.0#", "50" is cut
    // to "5" and "00" to "0".
    while (fraction.size() > pattern.least_places && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (whole.size() < pattern.least_whole)
        whole.prepend(QString(pattern.least_whole - whole.size(), u'0'));
    // Goes from the right, so an inserted comma does not shift the places still to come: "1234567"
    // gets one at 4, then at 1, giving "1,234,567".
    if (pattern.grouped)
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, u',');
    QString shown = pattern.prefix.toString();
    if (negative)
        shown += u'-';
    shown += whole;
    if (!fraction.isEmpty())
        shown += u'.' + fraction;
    return shown += pattern.suffix;
}

/// Each "@" takes the next character of the text; everything else stands for itself.
QString formatted_text(QStringView text, QStringView pattern)
{
    QString shown;
    qsizetype next = 0;
    for (const QChar character : pattern) {
        if (character != u'@') {
            shown += character;
            continue;
        }
        // An "@" beyond the end of the text shows nothing, while literals after it still appear:
        // "ab" in "@@-@@" gives "ab-".
        if (next >= text.size())
            continue;
        // A surrogate pair fills one "@", so that a character is not split.
        const bool pair = text[next].isHighSurrogate() && next + 1 < text.size();
        shown += text.mid(next, pair ? 2 : 1);
        next += pair ? 2 : 1;
    }
    return shown;
}

} // namespace

QString format(const value& shown, QStringView pattern)
{
    if (shown.is_null())
        return {};
    if (pattern.isEmpty() || pattern.compare(u"[general]", Qt::CaseInsensitive) == 0)
        return shown.text();
    if (pattern.contains(u'@'))
        return formatted_text(shown.text(), pattern);

    if (const auto places = calendar_places(pattern); !places.empty()) {
        // A time alone has no day to show.
        const auto time = shown.kind() == value_kind::time ? shown.to_time() : std::nullopt;
        // A time is wrapped in a datetime only so that parts_of can take it; the check below keeps
        // that made-up day from being shown.
        const auto moment = time ? std::optional(datetime{*time}) : shown.to_datetime();
        if (!moment || (time && has_date_places(places)))
            return shown.text();
        return filled(pattern, places, parts_of(*moment));
    }

    if (const auto number = number_pattern_of(pattern)) {
        const auto amount = shown.to_decimal();
        if (!amount)
            return shown.text();
        // Multiplying by 100 can overflow the decimal.
        try {
            return formatted_number(*amount, *number);
        } catch (const runtime_fault&) {
            return shown.text(); // too large for a percentage
        }
    }
    // No "@" is left in the pattern here, so this gives the pattern itself, whatever the value.
    return formatted_text(shown.text(), pattern);
}

} // namespace vx
