// Shows a value of any kind in any display format. The first byte picks the kind; the text up to the
// first line break is the pattern, the rest the value's text.

#include "fuzz_text.h"
#include "fuzz_value.h"
#include "runtime/core/format.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    std::int64_t number = 0;
    std::memcpy(&number, data + 1, sizeof number);
    const auto [pattern, text] = fuzz::split(fuzz::text_of(data + 9, size - 9));
    (void)vx::format(fuzz::value_of(data[0], text, number), pattern);
    return 0;
}
