#include "runtime/core/masks.h"

namespace vx {

namespace {

struct number_text {
    qsizetype whole = 0;
    qsizetype places = 0;
    bool point = false;
};

/// The digits of a text made of an optional minus, digits, and a point with digits; nothing for others.
std::optional<number_text> digits_of(QStringView text)
{
    number_text digits;
    if (text.startsWith(u'-'))
        text = text.mid(1);
    for (const QChar character : text) {
        if (character == u'.' && !digits.point)
            digits.point = true;
        else if (character < u'0' || character > u'9')
            return std::nullopt;
        else
            ++(digits.point ? digits.places : digits.whole);
    }
    return digits;
}

} // namespace

number_mask::number_mask(QStringView pattern, value_kind kind) : kind_(kind)
{
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView whole = point < 0 ? pattern : pattern.left(point);
    const QStringView fraction = point < 0 ? QStringView() : pattern.mid(point + 1);
    whole_ = std::max<int>(1, whole.count(u'#') + whole.count(u'0'));
    places_ = int(fraction.count(u'#') + fraction.count(u'0'));
}

bool number_mask::fits(QStringView text) const
{
    const auto digits = digits_of(text);
    return digits && digits->whole <= whole_ && digits->places <= places_ && (!digits->point || places_ > 0);
}

QString number_mask::show(const value& shown) const
{
    const auto number = shown.to_decimal();
    if (!number)
        return {};
    QString text = number->text(places_);
    return fits(text) ? text : QString();
}

std::optional<value> number_mask::read(const QString& text) const
{
    if (text.isEmpty())
        return value();
    const auto number = fits(text) ? decimal::parse(text) : std::nullopt;
    if (!number)
        return std::nullopt;
    if (kind_ == value_kind::integer)
        return value(number->rounded(0).truncated());
    return value(*number);
}

edit_state number_mask::spin(edit_state state, int steps) const
{
    const auto number = state.text.isEmpty() ? std::optional(decimal()) : decimal::parse(state.text);
    if (!number || !fits(state.text))
        return state;
    const QString text = show(*number + decimal(steps));
    if (text.isEmpty())
        return state;
    return {text, int(text.size()), int(text.size())};
}

bool number_mask::is_full(const edit_state& state) const
{
    const auto digits = digits_of(state.text);
    if (!digits || state.cursor != state.text.size())
        return false;
    return places_ > 0 ? digits->places == places_ : digits->whole == whole_;
}

} // namespace vx
