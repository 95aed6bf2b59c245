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
        {"1400.50", "壹仟肆佰元伍角整"},
        {"35.305", "叁拾伍元叁角壹分"},
        {"-35.3", "负叁拾伍元叁角整"},
        {"-0.01", "负壹分"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fc_xiaoxietodaxie(*decimal::parse(QString::fromUtf8(c.figure))), QString::fromUtf8(c.words))
            << c.figure;
}

} // namespace
} // namespace desk
