/*
 * Ranks texts by Chinese collation, so that comparing two integers stands in for comparing two
 * texts. Each text becomes a byte key from one shared collator, the indices are sorted by those
 * keys, and the ranks go back in input order. Ranks start at 0 without gaps.
 */
#include "runtime/core/runtime_fault.h"
#include "runtime/core/text.h"

#include <unicode/coll.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>

namespace vx {

namespace {

/// Chinese collates by pinyin. ICU takes a tenth of a second to start, so it starts on first use.
/// Digits and Latin letters stay before Han, where a sort by code puts them too.
const icu::Collator& chinese_collator()
{
    // Initialised once, even with several threads calling; if the lambda throws, the static stays
    // uninitialised and the next call tries again.
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale("zh"), status));
        if (U_SUCCESS(status))
            made->setReorderCodes(nullptr, 0, status);
        if (U_FAILURE(status))
            throw runtime_fault(fault_code::null_object, "no collator for Chinese");
        return made;
    }();
    return *collator;
}

std::string sort_key(const icu::Collator& collator, const QString& text)
{
    const auto* units = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    std::string key(64, '\0');
    for (;;) {
        // getSortKey returns the size it needs even when the buffer is too small: 90 for the first
        // 64 bytes makes the second call fit.
        const int32_t needed = collator.getSortKey(units, length, reinterpret_cast<uint8_t*>(key.data()),
                                                   static_cast<int32_t>(key.size()));
        if (needed <= static_cast<int32_t>(key.size())) {
            key.resize(needed);
            return key;
        }
        key.resize(needed);
    }
}

} // namespace

std::vector<int> dictionary_ranks(const std::vector<QString>& texts)
{
    std::vector<int> ranks(texts.size());
    if (texts.empty())
        return ranks;
    const icu::Collator& collator = chinese_collator();
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts)
        keys.push_back(sort_key(collator, text));
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t left, std::size_t right) { return keys[left] < keys[right]; });
    int rank = 0;
    for (std::size_t at = 0; at < order.size(); ++at) {
        // Keys b, a, b sort as indices 1, 0, 2 and give ranks 1, 0, 1; equal keys share a rank, so
        // the unstable sort does no harm.
        if (at > 0 && keys[order[at]] != keys[order[at - 1]])
            ++rank;
        ranks[order[at]] = rank;
    }
    return ranks;
}

} // namespace vx
