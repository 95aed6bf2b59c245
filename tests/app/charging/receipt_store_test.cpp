/*
 * Charges and voids receipts directly against the books and checks that the header, the lines and
 * the book's current number change together or not at all. A form takes its number from the book,
 * and only a successful charge or void of an unused number moves the book on. Failures are forced
 * at a chosen write with fail_at, and what it leaves in the database is dropped before the next
 * case. Refusals are compared as whole notices, so title and text are both part of what is tested.
 */
#include "app/charging/invoice_batch.h"
#include "app/charging/receipt_store.h"
#include "app/common/desk.h"
#include "tests/app/support/charging_books.h"

namespace desk {
namespace {

using namespace std::chrono_literals;

class receipt_store : public charging_books {
protected:
    receipt_store() { receive_book("00000001", "00000100"); }

    /// The form that a new form would be given now.
    receipt next_form(std::vector<receipt_line> lines = {line("XCG", "1", "12.5")})
    {
        // Taking a number does not use it up: two forms made with no charge between them get the
        // same one.
        return form(take_form_number(sqlca).number, std::move(lines));
    }

    /// Whether the books hold the receipt whole, with the book past its number, or nothing of it.
    void expect_whole_or_nothing(const QString& number, bool whole, int lines)
    {
        // A header without its lines, or lines without their header, fails here as much as a
        // missing receipt does.
        EXPECT_EQ(rows("发票记录", "发票编号 = '" + number + "'"), whole ? 1 : 0);
        EXPECT_EQ(rows("收费记录", "发票编号 = '" + number + "'"), whole ? lines : 0);
        // Numbers keep eight digits: 00000001 gives 1 + 1 = 2, padded to 00000002. When nothing
        // was stored, the book must still stand at the number itself.
        const QString next = QString::number(number.toInt() + 1).rightJustified(8, u'0');
        EXPECT_EQ(book_from("00000001").current, whole ? next : number);
    }
};

TEST_F(receipt_store, stores_and_sums_only_the_lines_with_a_code)
{
    // Only two of the five lines have a code, so 2 × 12.5 + 35.3 = 60.3 is due and two lines are
    // stored; the quantity 3 without a code counts for nothing.
    receipt charged =
        next_form({{}, line("XCG", "2", "12.5"), line("", "3", ""), line("GGN", "1", "35.3"), {}});
    EXPECT_EQ(amount_due(charged.lines), *decimal::parse(u"60.3"));
    ASSERT_TRUE(charge_receipt(sqlca, charged).ok());
    expect_whole_or_nothing("00000001", true, 2);
    EXPECT_EQ(scalar("select sum(数量 * 价格) from 收费记录 where 发票编号 = '00000001'"),
              value(*decimal::parse(u"60.3")));
    // The text ends in the void flag 0 followed by the department 01.
    EXPECT_EQ(scalar("select 姓名 || 收费人员 || 作废 || 科室 from 发票记录"), value("张三管理员001"));
}

TEST_F(receipt_store, refuses_a_form_without_a_number_a_line_or_that_is_stored)
{
    receipt charged = next_form();
    ASSERT_TRUE(charge_receipt(sqlca, charged).ok());
    // The three forms are one already stored, one without a number, and one whose lines all lack a
    // code.
    const struct {
        receipt form;
        notice refusal;
    } cases[] = {
        {charged, {"提示", "当前收费单据已经保存过,您不能再次收费!"}},
        {form("", {line("XCG", "1", "12.5")}), {"错误", "当前没有可以使用的发票数据,请检查是否有发票记录!"}},
        {form("00000002", {{}, line("", "1", "")}), {"提示", "您没有输入收费记录,请输入收费记录后再收费!"}},
    };
    // Each case is copied because charge_receipt may change the form it is given. Asking first and
    // charging outright must refuse with the same notice.
    for (auto c : cases) {
        EXPECT_EQ(chargeable(sqlca, c.form).failure, c.refusal) << c.refusal.text.toStdString();
        EXPECT_EQ(charge_receipt(sqlca, c.form).failure, c.refusal) << c.refusal.text.toStdString();
    }
    // The refusals have stored nothing and used no number: the first charge alone is in the books.
    EXPECT_EQ(rows("发票记录"), 1);
    EXPECT_EQ(book_from("00000001").current, "00000002");
}

// Two desks, or one desk fast enough, may prepare two forms within one second.
TEST_F(receipt_store, gives_a_header_whose_second_is_taken_the_next_free_one)
{
    // The clock stands still in this test, so both forms carry the same second.
    receipt first = next_form();
    ASSERT_TRUE(charge_receipt(sqlca, first).ok());
    receipt second = next_form();
    // The following second is taken as well, so the second receipt has to move on by two. Its
    // header must be updated to the stored time, since later calls are made with that header.
    exec("insert into 发票记录 (发票编号, 发生时间) values ('00000050', ?1)", {now() + 1s});
    ASSERT_TRUE(charge_receipt(sqlca, second).ok());
    EXPECT_EQ(second.header.time, now() + 2s);
    EXPECT_EQ(scalar("select 发票编号 from 发票记录 where 发生时间 = ?1", {now() + 2s}), value("00000002"));

    // Voiding the first receipt must not touch the second, although both were prepared in the same
    // second.
    ASSERT_TRUE(void_receipt(sqlca, first.header).ok());
    EXPECT_EQ(rows("发票记录", "作废 = '1'"), 1);
    EXPECT_EQ(state_of(sqlca, second.header), header_state::charged);
}

TEST_F(receipt_store, stores_a_charge_whole_or_not_at_all)
{
    const notice header_failed{"错误", "您在保存发票单据时出现错误!", true};
    const notice lines_failed{"错误", "您在保存该收费单据时出现错误!", true};
    const notice number_failed{"错误", "系统在保存您的发票编号时出现错误!", true};
    // The writes are failed one after another. A failing commit is told with the same notice as a
    // failing book number.
    for (const auto& [write, failure] :
         {std::pair{write::header, header_failed}, std::pair{write::lines, lines_failed},
          std::pair{write::number, number_failed}, std::pair{write::commit, number_failed}}) {
        receipt typed = next_form({line("XCG", "1", "12.5"), line("XDT", "2", "20")});
        fail_at(write);
        EXPECT_EQ(charge_receipt(sqlca, typed).failure, failure);
        // After the failure the book still gives the form's number, which is what lets the same
        // form be charged again below.
        expect_whole_or_nothing(typed.header.number, false, 2);

        // With the triggers gone the charge goes through again; the tables may stay until after
        // it.
        exec("drop trigger if exists 拒绝");
        exec("drop trigger if exists 拒绝1");
        exec("drop trigger if exists 拒绝2");
        ASSERT_TRUE(charge_receipt(sqlca, typed).ok()) << "the same form, charged again";
        expect_whole_or_nothing(typed.header.number, true, 2);
        exec("drop table if exists 子");
        exec("drop table if exists 父");
        // The next round's form gets a second of its own.
        clock.advance(1s);
    }
}

TEST_F(receipt_store, charges_only_the_number_the_book_still_gives)
{
    // Both desks hold 00000001, and the other one charges it first. The stale form can then be
    // neither voided as unused nor charged, and its refusal is the one for the header.
    receipt stale = next_form();
    receipt other_desk = next_form();
    ASSERT_TRUE(charge_receipt(sqlca, other_desk).ok());
    EXPECT_FALSE(offers_void(sqlca, stale.header));
    EXPECT_EQ(charge_receipt(sqlca, stale).failure, (notice{"错误", "您在保存发票单据时出现错误!", true}));

    // The old book is stopped and a new one, standing at 200, is in use. Number 00000002 was next
    // in the old book and is stored nowhere, so the refusal now comes from the book's number and
    // not from the header.
    exec("update 发票使用情况 set 状态 = '停止使用'");
    receive_book("00000200", "00000300", "使用中");
    exec("update 发票使用情况 set 当前票号 = '00000200' where 起始编号 = '00000200'");
    receipt changed_books = form("00000002", {line("XCG", "1", "12.5")});
    EXPECT_FALSE(offers_void(sqlca, changed_books.header));
    EXPECT_EQ(charge_receipt(sqlca, changed_books).failure,
              (notice{"错误", "系统在保存您的发票编号时出现错误!", true}));
    // Only the other desk's receipt is there: the header of the last refused charge was not kept.
    EXPECT_EQ(rows("发票记录"), 1);
}

TEST_F(receipt_store, voids_a_stored_receipt_by_its_flag_alone)
{
    receipt charged = next_form({line("GGN", "1", "35.3")});
    ASSERT_TRUE(charge_receipt(sqlca, charged).ok());
    // These edits are made after the charge and must not reach the books; the stored row still
    // reads 张三, department 01, with the flag now 1.
    charged.header.payer = "李四";
    charged.header.department = "02";
    ASSERT_TRUE(void_receipt(sqlca, charged.header).ok());
    EXPECT_EQ(scalar("select 姓名 || 科室 || 作废 from 发票记录"), value("张三011"));
    EXPECT_EQ(rows("收费记录"), 1);
    // The book moved on when the receipt was charged, so voiding it does not move it a second
    // time.
    EXPECT_EQ(book_from("00000001").current, "00000002");
    EXPECT_EQ(void_receipt(sqlca, charged.header).failure,
              (notice{"提示", "当前收费单据已经被作废过,您不能再次作废!"}));
}

TEST_F(receipt_store, voids_a_form_never_stored_as_a_header_without_lines)
{
    // void_receipt also takes a form that was never stored: it writes a voided header, without the
    // form's line, and moves the book past the number.
    receipt unused = next_form();
    EXPECT_TRUE(offers_void(sqlca, unused.header));
    ASSERT_TRUE(void_receipt(sqlca, unused.header).ok());
    EXPECT_EQ(state_of(sqlca, unused.header), header_state::voided);
    EXPECT_EQ(rows("收费记录"), 0);
    EXPECT_EQ(book_from("00000001").current, "00000002");
    EXPECT_FALSE(offers_void(sqlca, unused.header));

    // void_unused_number called directly leaves the same result: a voided header with the payer's
    // name and the book one further.
    receipt next = next_form();
    ASSERT_TRUE(void_unused_number(sqlca, next.header).ok());
    EXPECT_EQ(rows("发票记录", "作废 = '1' and 姓名 = '张三'"), 2);
    EXPECT_EQ(book_from("00000001").current, "00000003");
}

TEST_F(receipt_store, voids_whole_or_not_at_all)
{
    const notice update_failed{"提示", "系统在更新您的发票使用情况时出现错误!"};
    const notice unused_failed{"错误", "您在作废当前发票时出现错误!", true};
    receipt charged = next_form();
    ASSERT_TRUE(charge_receipt(sqlca, charged).ok());
    // `stored` picks the charged receipt or a fresh form, and `unused` picks which of the two
    // functions voids it. For a fresh form the notice on a failing header depends on that
    // function, while number and commit fail with the same notice in both.
    const struct {
        write failing;
        bool stored;
        bool unused;
        notice failure;
    } cases[] = {
        {write::void_flag, true, false, update_failed}, {write::commit, true, false, update_failed},
        {write::header, false, false, update_failed},   {write::number, false, false, update_failed},
        {write::commit, false, false, update_failed},   {write::header, false, true, unused_failed},
        {write::number, false, true, update_failed},    {write::commit, false, true, update_failed},
    };
    for (const auto& c : cases) {
        // The header is a copy, so a failed void cannot alter the charged receipt that later cases
        // use. A fresh form gets 00000002 each time, because a failed void leaves the book there.
        receipt_header header = c.stored ? charged.header : next_form().header;
        fail_at(c.failing);
        const outcome voided = c.unused ? void_unused_number(sqlca, header) : void_receipt(sqlca, header);
        EXPECT_EQ(voided.failure, c.failure) << c.failure.text.toStdString();
        // After each failure the books are as before the case: one receipt, not voided, and the
        // book at its next number.
        EXPECT_EQ(rows("发票记录", "作废 = '1'"), 0);
        EXPECT_EQ(rows("发票记录"), 1);
        EXPECT_EQ(book_from("00000001").current, "00000002");
        // What fail_at created must go before the next case, or an earlier failure could strike in
        // place of the one chosen.
        for (const char* dropped : {"trigger if exists 拒绝", "trigger if exists 拒绝1",
                                    "trigger if exists 拒绝2", "table if exists 子", "table if exists 父"})
            exec(QString("drop ") + dropped);
    }
}

} // namespace
} // namespace desk
