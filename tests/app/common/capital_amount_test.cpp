#include "app/common/capital_amount.h"
#include "app/common/desk.h"

#include <gtest/gtest.h>

namespace desk {
namespace {

TEST(capital_amount, follows_the_banks_rule_for_zero)
{
    const struct {
        const char* figure;
        const char* words;
    } cases[] = {
        {"1409.50", "壹仟肆佰零玖元伍角整"},
        {"6007.14", "陆仟零柒元壹角肆分"},
        {"16409.02", "壹万陆仟肆佰零玖元零贰分"},
        {"325.04", "叁佰贰拾伍元零肆分"},
        {"10", "壹拾元整"},
        {"0", "零元整"},
        {"0.004", "零元整"},
        {"0.50", "伍角整"},
        {"0.05", "伍分"},
        {"100005", "壹拾万零伍元整"},
        {"10010", "壹万零壹拾元整"},
        {"1000000", "壹佰万元整"},
        {"100000001", "壹亿零壹元整"},
        {"1010000000", "壹拾亿零壹仟万元整"},
        {"1000000000000", "壹万亿元整"},
        {"1000100000000", "壹万零壹亿元整"},
        {"1000000010000", "壹万亿零壹万元整"},
        {"1200000000005", "壹万贰仟亿零伍元整"},
        {"10000000000000000", "壹亿亿元整"},
        {"9223372036854775.07", "玖仟贰佰贰拾叁万叁仟柒佰贰拾亿零叁仟陆佰捌拾伍万肆仟柒佰柒拾伍元零柒分"},
        {"1400.50", "壹仟肆佰元伍角整"},
        {"35.305", "叁拾伍元叁角壹分"},
        {"-35.3", "负叁拾伍元叁角整"},
        {"-0.01", "负壹分"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fc_xiaoxietodaxie(*decimal::parse(QString::fromUtf8(c.figure))), QString::fromUtf8(c.words))
            << c.figure;
}

// The banks' list has 万 and 亿 for groups and nothing beyond: a higher word such as 兆 is read as 10^6
// by some and 10^12 by others, so no amount the desk can hold may need one.
TEST(capital_amount, writes_every_size_with_the_banks_characters_only)
{
    const QString allowed = QString::fromUtf8("零壹贰叁肆伍陆柒捌玖拾佰仟万亿元角分整负");
    for (std::int64_t power = 1; power <= 10'000'000'000'000'000; power *= 10)
        for (const std::int64_t yuan : {power, power + 1, power * 9 - 1}) {
            const QString words = fc_xiaoxietodaxie(*decimal::parse(QString::number(yuan)));
            for (const QChar character : words)
                EXPECT_TRUE(allowed.contains(character)) << yuan << " " << words.toStdString();
        }
}

} // namespace
} // namespace desk
