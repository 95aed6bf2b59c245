#include "runtime/core/masks.h"

#include <algorithm>

namespace vx {

std::pair<qsizetype, qsizetype> selection(const edit_state& state)
{
    const qsizetype cursor = std::clamp<qsizetype>(state.cursor, 0, state.text.size());
    const qsizetype anchor = std::clamp<qsizetype>(state.anchor, 0, state.text.size());
    return std::minmax(cursor, anchor);
}

edit_state replaced(edit_state state, QStringView characters)
{
    const auto [from, to] = selection(state);
    state.text.replace(from, to - from, characters.data(), characters.size());
    state.cursor = state.anchor = int(from + characters.size());
    return state;
}

edit_state deleted(edit_state state, bool before)
{
    auto [from, to] = selection(state);
    const QString& text = state.text;
    if (from == to && before && from > 0)
        from -= from > 1 && text[from - 1].isLowSurrogate() && text[from - 2].isHighSurrogate() ? 2 : 1;
    else if (from == to && !before && to < text.size())
        to += to + 1 < text.size() && text[to].isHighSurrogate() && text[to + 1].isLowSurrogate() ? 2 : 1;
    state.text.remove(from, to - from);
    state.cursor = state.anchor = int(from);
    return state;
}

} // namespace vx
