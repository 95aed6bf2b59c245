/*
 * Checks the text helpers: counting characters, matching names, reading integers, ranking by
 * pinyin and cleaning typed text. The functions are called directly and keep nothing between
 * tests. Characters outside the basic plane appear in several cases, as each takes two UTF-16
 * units.
 */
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
    // Whatever is no whole number within the range of int gives 0, so a result of 0 does not tell
    // "0" from a refusal. Spaces and tabs around the number are skipped, but a newline is not.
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
    // The ranks stand in the order of the names: ranks[i] belongs to names[i].
    const std::vector<int> ranks = vx::dictionary_ranks(names);
    ASSERT_EQ(ranks.size(), names.size());
    EXPECT_EQ(ranks[0], ranks[4]);
    // The name must be in the list, since the position found is used as an index without a check.
    const auto rank_of = [&](const char* name) {
        return ranks[std::find(names.begin(), names.end(), QString::fromUtf8(name)) - names.begin()];
    };
    const char* order[] = {"", "10", "abc", "李明", "李四", "王五", "张三", "赵六"};
    for (int at = 0; at + 1 < int(std::size(order)); ++at)
        EXPECT_LT(rank_of(order[at]), rank_of(order[at + 1])) << order[at] << " before " << order[at + 1];
    // The nine names hold eight different texts, so the top rank is 7: numbering starts at 0 and
    // the repeated name leaves no gap.
    EXPECT_EQ(*std::max_element(ranks.begin(), ranks.end()), 7);
    EXPECT_TRUE(vx::dictionary_ranks({}).empty());
}

TEST(text, typed_text_keeps_no_control_character_and_the_cursor_stays_in_its_place)
{
    using vx::line_breaks;
    // The cursor moves back by what was removed before it. In a, CR, LF, b with the cursor at 4,
    // dropping the breaks gives 2; keeping them turns CR LF into one LF and gives 3. A tab becomes
    // a space, so nothing moves.
    const struct {
        QString typed;
        line_breaks breaks;
        int cursor;
        QString kept;
        int moved;
    } cases[] = {
        {QString("前") + QChar(0) + "后", line_breaks::dropped, 2, "前后", 1},
        {"制表\t符", line_breaks::dropped, 3, "制表 符", 3},
        {"a\r\nb\x1f", line_breaks::dropped, 4, "ab", 2},
        {"a\r\nb\x1f", line_breaks::kept, 4, "a\nb", 3},
        {"\x1b\x01", line_breaks::kept, 2, "", 0},
        // DEL and what lies beyond the basic plane are no C0 characters.
        {"\x7f𠀀 ", line_breaks::dropped, 0, "\x7f𠀀 ", 0},
    };
    for (const auto& [typed, breaks, cursor, kept, moved] : cases) {
        SCOPED_TRACE(typed.toStdString());
        // typed_text rewrites the cursor through the pointer, so it gets a copy and the table
        // stays as it is.
        int at = cursor;
        EXPECT_EQ(vx::typed_text(typed, breaks, &at), kept);
        EXPECT_EQ(at, moved);
    }
}
