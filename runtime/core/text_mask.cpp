#include "runtime/core/masks.h"

namespace vx {

text_mask::text_mask(QStringView pattern) : pattern_(pattern.toUcs4()) {}

bool text_mask::fits(QStringView text) const
{
    const QList<uint> characters = text.toUcs4();
    if (characters.size() > pattern_.size())
        return false;
    for (qsizetype at = 0; at < characters.size(); ++at)
        if (pattern_[at] == u'#' && (characters[at] < u'0' || characters[at] > u'9'))
            return false;
    return true;
}

QString text_mask::show(const value& shown) const
{
    QString text = shown.text();
    return fits(text) ? text : QString();
}

std::optional<value> text_mask::read(const QString& text) const
{
    if (text.isEmpty())
        return value();
    if (!fits(text))
        return std::nullopt;
    return value(text);
}

bool text_mask::is_full(const edit_state& state) const
{
    return state.cursor == state.text.size() && state.text.toUcs4().size() == pattern_.size();
}

} // namespace vx
