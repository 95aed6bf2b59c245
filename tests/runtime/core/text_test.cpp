#include "runtime/core/text.h"

#include <gtest/gtest.h>

TEST(text, counts_characters_not_utf16_units)
{
    EXPECT_EQ(vx::character_count(u"体检中心"), 4);
    EXPECT_EQ(vx::character_count(u"𠀀a"), 2);
}

TEST(text, names_match_in_any_case)
{
    EXPECT_TRUE(vx::same_name(u"Dw_Fapiao", u"dw_fapiao"));
    EXPECT_TRUE(vx::same_name(u"发票编号", u"发票编号"));
    EXPECT_FALSE(vx::same_name(u"dw_fapiao", u"dw_fapiao_1"));
}

TEST(text, reads_whole_numbers)
{
    const struct {
        const char16_t* text;
        int number;
    } cases[] = {
        {u"42", 42},
        {u" \t-17\t ", -17},
        {u"+5", 5},
        {u"007", 7},
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},
        {u"2147483648", 0},
        {u"12.5", 0},
        {u"12a", 0},
        {u"", 0},
        {u"-", 0},
        {u"1 2", 0},
        {u"\n3", 0},
    };
    for (const auto& test : cases)
        EXPECT_EQ(vx::to_integer(test.text), test.number) << QString::fromUtf16(test.text).toStdString();
}

TEST(text, ranks_chinese_by_pinyin)
{
    // li ming < li si < wang < zhang < zhao; Latin and digits before Han; equal texts share a rank.
    const std::vector<QString> names = {"张三", "李四", "王五", "赵六", "张三", "abc", "10", "", "李明"};
    const std::vector<int> ranks = vx::dictionary_ranks(names);
    ASSERT_EQ(ranks.size(), names.size());
    EXPECT_EQ(ranks[0], ranks[4]);
    const auto rank_of = [&](const char* name) {
        return ranks[std::find(names.begin(), names.end(), QString::fromUtf8(name)) - names.begin()];
    };
    const char* order[] = {"", "10", "abc", "李明", "李四", "王五", "张三", "赵六"};
    for (int at = 0; at + 1 < int(std::size(order)); ++at)
        EXPECT_LT(rank_of(order[at]), rank_of(order[at + 1])) << order[at] << " before " << order[at + 1];
    EXPECT_EQ(*std::max_element(ranks.begin(), ranks.end()), 7);
    EXPECT_TRUE(vx::dictionary_ranks({}).empty());
}
