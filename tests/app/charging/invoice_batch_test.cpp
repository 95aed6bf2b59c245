/*
 * Checks how invoice books give out numbers: which book is opened, when a number is skipped, when
 * a book is closed and what is reported when no number can be given. One half of the tests
 * consumes a number as a charge does, the other asks for the number of a new form. Both then read
 * the book's state and current number back from the tables.
 */
#include "app/charging/invoice_batch.h"
#include "app/common/desk.h"
#include "tests/app/support/charging_books.h"

namespace desk {
namespace {

class invoice_batch : public charging_books {
protected:
    /// Consumes the form's number as a charge does, and commits.
    bool consume(const QString& number)
    {
        // The commit follows even a refused number, so a test can see that the refusal left the
        // book as it was.
        const bool advanced = baocunpiaohao(sqlca, number);
        EXPECT_TRUE(sqlca.commit());
        return advanced;
    }
};

TEST_F(invoice_batch, advances_to_the_last_number_and_closes_the_book_past_it)
{
    receive_book("098", "100", "使用中");
    exec("update 发票使用情况 set 当前票号 = '099'");
    ASSERT_TRUE(consume("099"));
    // 099 moves the book on to 100, which is still within it. Consuming 100 would lead to 101, so
    // the book closes and keeps 100 as its current number.
    EXPECT_EQ(book_from("098"), (book{"使用中", "100"}));
    ASSERT_TRUE(consume("100"));
    EXPECT_EQ(book_from("098"), (book{"使用完毕", "100"}));
}

TEST_F(invoice_batch, compares_the_end_as_a_number_and_closes_a_book_without_one)
{
    // As text 99 would sort after 100 and close the book too early; as numbers 99 is below 100 and
    // the book stays in use.
    receive_book("98", "100", "使用中");
    exec("update 发票使用情况 set 当前票号 = '98'");
    ASSERT_TRUE(consume("98"));
    EXPECT_EQ(book_from("98"), (book{"使用中", "99"}));

    // Taken out of use first, so that the book without an end is the only one in use.
    exec("update 发票使用情况 set 状态 = '停止使用'");
    receive_book("500", "", "使用中");
    exec("update 发票使用情况 set 当前票号 = '500' where 起始编号 = '500'");
    ASSERT_TRUE(consume("500"));
    EXPECT_EQ(book_from("500"), (book{"使用完毕", "500"}));
}

// The form's number must still be the one the book would give: the administrator may have changed
// books while the form was open, or another desk may have stored that number meanwhile.
TEST_F(invoice_batch, moves_only_past_the_number_that_the_book_in_use_gives)
{
    EXPECT_FALSE(consume("00000001")) << "no book in use";

    receive_book("00000001", "00000100", "使用中");
    exec("update 发票使用情况 set 当前票号 = '00000007'");
    EXPECT_FALSE(consume("00000006"));
    EXPECT_FALSE(consume(""));
    EXPECT_EQ(book_from("00000001"), (book{"使用中", "00000007"}));
}

TEST_F(invoice_batch, opens_the_book_received_first_and_commits_that)
{
    // Received first though its numbers are higher, so order of receipt decides and not the
    // number. The stopped book is passed over.
    receive_book("00000500", "00000599");
    receive_book("00000001", "00000100");
    receive_book("00000900", "00000999", "停止使用");
    const number_choice choice = take_form_number(sqlca);
    // Undoes whatever is not committed, so the state read below proves that taking the number
    // committed the opening itself.
    sqlca.rollback();
    EXPECT_EQ(choice.number, "00000500");
    EXPECT_FALSE(choice.failure);
    EXPECT_EQ(book_from("00000500"), (book{"使用中", "00000500"}));
    EXPECT_EQ(book_from("00000001").state, "新票");
    EXPECT_EQ(take_form_number(sqlca).number, "00000500") << "a form not stored keeps its number";
}

TEST_F(invoice_batch, starts_a_book_put_in_use_by_hand_at_its_first_number)
{
    receive_book("00000201", "00000300", "使用中");
    EXPECT_EQ(take_form_number(sqlca).number, "00000201");
    sqlca.rollback();
    EXPECT_EQ(book_from("00000201"), (book{"使用中", "00000201"}));
}

TEST_F(invoice_batch, never_gives_a_number_that_a_receipt_carries)
{
    // A book half used and set back to 新票, beside one that overlaps it.
    receive_book("00000001", "00000003");
    receive_book("00000003", "00000010");
    for (const char* used : {"00000001", "00000002", "00000003"}) {
        // Gives each receipt a time of its own.
        clock.advance(std::chrono::seconds{1});
        exec("insert into 发票记录 (发票编号, 发生时间) values (?1, ?2)", {used, now()});
    }
    // Numbers 1 to 3 are all carried, so the first book closes at its end. The second would start
    // at 3, which is carried as well, and so gives 4.
    EXPECT_EQ(take_form_number(sqlca).number, "00000004");
    EXPECT_EQ(book_from("00000001"), (book{"使用完毕", "00000003"}));
    EXPECT_EQ(book_from("00000003"), (book{"使用中", "00000004"}));
}

TEST_F(invoice_batch, says_why_there_is_no_number_and_opens_no_book_it_cannot_read)
{
    const notice no_books{"错误", "当前没有可以使用的发票数据,请检查是否有发票记录!"};
    EXPECT_EQ(take_form_number(sqlca).failure, no_books);

    // Two books in use, as the register lets an administrator save them.
    receive_book("00000001", "00000100", "使用中");
    receive_book("00000101", "00000200", "使用中");
    receive_book("00000201", "00000300");
    const number_choice choice = take_form_number(sqlca);
    EXPECT_EQ(choice.number, "");
    EXPECT_EQ(choice.failure, (notice{"错误", "系统在读取您的发票使用情况时出现错误!", true}));
    // The new book stays untouched: with two books in use the reading fails before another is
    // opened.
    EXPECT_EQ(book_from("00000201").state, "新票");
}

TEST_F(invoice_batch, keeps_the_book_new_where_it_cannot_be_opened)
{
    receive_book("00000001", "00000100");
    fail_at(write::number);
    const number_choice choice = take_form_number(sqlca);
    EXPECT_EQ(choice.failure, (notice{"错误", "系统在更新您的发票使用情况时出现错误!", true}));
    // State and current number both stay as they were, so a failed write leaves no half-opened
    // book.
    EXPECT_EQ(book_from("00000001"), (book{"新票", ""}));
}

} // namespace
} // namespace desk
