/*
 * Keeps the walk's amounts in 128-bit integers, so that no figure passes through a binary
 * fraction. Typed text becomes units of 10^-12, is worked on at that scale, and is rounded on the
 * way back to whole fen. Nothing here keeps state.
 */
#include "tests/app/charging/key_walk/figure.h"

#include <limits>

namespace desk::walk {

namespace {

constexpr exact ten_to(int power)
{
    exact result = 1;
    for (int step = 0; step < power; ++step)
        result *= 10;
    return result;
}

constexpr exact one = ten_to(exact_places);

// Half away from zero: the remainder counts from the value's own side.
exact rounded_quotient(exact value, exact divisor)
{
    // Division cuts toward zero and the rest takes the value's sign: -25 by 10 gives -2 and -5,
    // and twice 5 reaches 10, so the result is -3. The divisor must be positive.
    const exact whole = value / divisor;
    const exact rest = value % divisor;
    if (2 * (rest < 0 ? -rest : rest) >= divisor)
        return whole + (value < 0 ? -1 : 1);
    return whole;
}

} // namespace

std::optional<exact> read_figure(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    exact units = 0;
    int significant = 0;
    int places = -1;
    for (const QChar character : text) {
        if (character == u'.') {
            if (places >= 0)
                return std::nullopt;
            places = 0;
            continue;
        }
        if (character < u'0' || character > u'9')
            return std::nullopt;
        if (places >= 0 && ++places > exact_places)
            return std::nullopt;
        units = units * 10 + (character.unicode() - u'0');
        if (units > 0 && ++significant > 18)
            return std::nullopt;
    }
    // A lone sign, blanks or a single point get through the loop without a digit, so they are
    // refused here.
    if (text.isEmpty() || text == u".")
        return std::nullopt;
    // Scales up by the places not typed: "12.5" has units 125 and one place, which makes 125 ×
    // 10^11.
    units *= ten_to(exact_places - std::max(places, 0));
    return negative ? -units : units;
}

bool held_exactly(exact value)
{
    int places = exact_places;
    // 12.5 shrinks to 125 with one place. The bound on places ends the loop for zero and keeps a
    // whole 100 from shrinking to 1.
    while (places > 0 && value % 10 == 0) {
        value /= 10;
        --places;
    }
    return value >= std::numeric_limits<std::int64_t>::min() &&
           value <= std::numeric_limits<std::int64_t>::max();
}

exact of_fen(std::int64_t fen)
{
    return static_cast<exact>(fen) * ten_to(exact_places - 2);
}

std::int64_t to_fen(exact value)
{
    return static_cast<std::int64_t>(rounded_quotient(value, ten_to(exact_places - 2)));
}

std::int64_t line_fen(exact quantity, std::int64_t price_fen)
{
    // The product counts fen at the quantity's scale: 0.5 × 2013 stands for 1006.5 fen and gives
    // 1007.
    return static_cast<std::int64_t>(rounded_quotient(quantity * price_fen, one));
}

QString spelled(exact value)
{
    const bool negative = value < 0;
    exact rest = negative ? -value : value;
    QString fraction;
    for (int place = 0; place < exact_places; ++place) {
        fraction.prepend(QChar(u'0' + static_cast<int>(rest % 10)));
        rest /= 10;
    }
    QString whole;
    // Runs at least once, so that a half is spelled 0.5 and not .5.
    do {
        whole.prepend(QChar(u'0' + static_cast<int>(rest % 10)));
        rest /= 10;
    } while (rest > 0);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return (negative ? "-" : "") + whole + (fraction.isEmpty() ? QString() : "." + fraction);
}

QString fen_text(std::int64_t fen)
{
    return spelled(of_fen(fen));
}

} // namespace desk::walk
