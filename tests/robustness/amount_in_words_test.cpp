#include "tests/support/amount_in_words.h"

#include <gtest/gtest.h>

namespace vx::test {
namespace {

// The tests read the receipt's words against their own writing, so it must be the banks' at every
// size the books can reach, 万亿 included.
TEST(amount_in_words, writes_large_amounts_with_the_banks_group_words)
{
    const struct {
        std::int64_t fen;
        const char* words;
    } cases[] = {
        {140950, "壹仟肆佰零玖元伍角整"},        {10000000000, "壹亿元整"},
        {101000000000, "壹拾亿零壹仟万元整"},    {100000000000000, "壹万亿元整"},
        {100010000000000, "壹万零壹亿元整"},     {100000001000000, "壹万亿零壹万元整"},
        {120000000000500, "壹万贰仟亿零伍元整"}, {1000000000000000000, "壹亿亿元整"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(amount_in_words(c.fen), QString::fromUtf8(c.words)) << c.fen;
}

} // namespace
} // namespace vx::test
