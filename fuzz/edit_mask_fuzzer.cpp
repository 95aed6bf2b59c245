// Types, erases and spins in an edit with any mask: the first byte picks what the edit holds, the text
// up to the first line break is the mask, and each further line is a key: typed characters, or a
// backspace, delete, spin or cursor move where the line starts with \x01 to \x04.

#include "fuzz_text.h"
#include "fuzz_value.h"
#include "runtime/core/edit_mask.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    std::int64_t number = 0;
    std::memcpy(&number, data + 1, sizeof number);
    auto [pattern, keys] = fuzz::split(fuzz::text_of(data + 9, size - 9));
    const vx::value_kind kind = fuzz::value_of(data[0], {}, number).kind();
    const vx::edit_mask mask(pattern, kind);

    const QString shown = mask.show(fuzz::value_of(data[0], keys, number));
    vx::edit_state state{.text = shown, .cursor = 0, .anchor = static_cast<int>(shown.size())};
    (void)mask.read(shown);
    while (!keys.isEmpty()) {
        auto [key, rest] = fuzz::split(keys);
        keys = rest;
        const char16_t first = key.isEmpty() ? u'\0' : key.front().unicode();
        if (first == 1)
            state = mask.backspace(state);
        else if (first == 2)
            state = mask.erase(state);
        else if (first == 3)
            state = mask.spin(state, key.size() % 2 ? 1 : -static_cast<int>(key.size()));
        else if (first == 4)
            state.cursor = state.anchor = static_cast<int>((key.size() - 1) % (state.text.size() + 1));
        else
            state = mask.type(state, key);
        (void)mask.is_full(state);
        (void)mask.read(state.text);
    }
    return 0;
}
