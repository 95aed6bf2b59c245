// The register of invoice books, worked by its bar's access keys while charging goes on beside it.

#include "app/masterdata/win_fapiaolingqujilu.h"
#include "tests/app/support/books_fixture.h"
#include "tests/app/support/shell_keyboard.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

namespace {

using namespace vx::test;

class register_window : public books_fixture {
protected:
    register_window()
    {
        // This book is row 1 of the list in the tests below. Being in use, with its current number
        // inside its range, it stands for a book that charging is working on.
        exec("INSERT INTO 发票使用情况 (领票时间, 起始编号, 截止编号, 状态, 当前票号) "
             "VALUES ('2026-12-01 09:00:00', '00000001', '00000100', '使用中', '00000042')");
        window = vx::open_window<win_fapiaolingqujilu>();
        EXPECT_NE(window, nullptr);
        take_keyboard(*window);
    }
    desk::maintenance_list& lp() { return window->uo.lp; }
    int books() { return *scalar("SELECT count(*) FROM 发票使用情况").to_integer(); }

    win_fapiaolingqujilu* window = nullptr;
};

TEST_F(register_window, registers_a_new_book_and_deletes_only_new_ones)
{
    EXPECT_EQ(window->title(), "领取发票");
    press_access_key('Z');
    ASSERT_EQ(lp().row_count(), 2);
    EXPECT_EQ(lp().get_row(), 2);
    // Adding fills in the state and the time before anything is typed.
    EXPECT_EQ(lp().get_item(2, u"状态").text(), "新票");
    EXPECT_EQ(lp().get_item(2, u"领票时间").text(), "2026-12-29 09:00:00");
    lp().set_focus();
    lp().set_column(u"起始编号");
    type("00000101");
    // Enter takes the number and moves on to 截止编号, which is why the next number typed lands there
    // without another set_column.
    press(Qt::Key_Return);
    type("00000200");
    press(Qt::Key_Return);
    press_access_key('B');
    EXPECT_EQ(books(), 2);
    EXPECT_EQ(scalar("SELECT 截止编号 FROM 发票使用情况 WHERE 状态 = '新票'").text(), "00000200");

    // Row 1 is in use and gets the refusal instead of the question. Row 2 is already saved but
    // still 新票, so it can go: the state decides, not whether the row has been stored.
    lp().set_row(1);
    answer_box_of(*window, 'S', "提示", "该领票记录已经使用,您不能删除已经或正在使用的票据记录!");
    lp().set_row(2);
    answer_box_of(*window, 'S', "提示", "您确认要删除当前选择的领票记录吗?", 1);
    EXPECT_EQ(lp().row_count(), 1);
    press_access_key('X'); // 刷新 drops the deletion
    EXPECT_EQ(lp().row_count(), 2);
    press_access_key('T');
    EXPECT_EQ(vx::find_window<win_fapiaolingqujilu>(), nullptr);
}

// The state decides at once, before any save, whether a book's dates and numbers can be changed and
// whether it can go; its remark can always be changed.
TEST_F(register_window, only_a_book_that_the_list_holds_as_new_can_be_renumbered_or_deleted)
{
    // Types into a column of row 1 and answers what the list holds afterwards. Tab leaves the cell
    // so that an accepted entry reaches the row; a protected column answers its old value.
    const auto type_into = [&](const char16_t* column, const char* text) {
        lp().set_focus();
        lp().set_row(1);
        lp().set_column(column);
        type(text);
        press(Qt::Key_Tab);
        return lp().get_item(1, column).text();
    };
    // The last value is an empty one: a book without a state is locked just like a used one.
    for (const vx::value& state :
         {vx::value("使用中"), vx::value("使用完毕"), vx::value("停止使用"), vx::value()}) {
        SCOPED_TRACE(state.text().toStdString());
        ASSERT_EQ(lp().set_item(1, u"状态", state), 1);
        EXPECT_EQ(type_into(u"起始编号", "9"), "00000001");
        EXPECT_EQ(type_into(u"截止编号", "9"), "00000100");
        EXPECT_EQ(type_into(u"领票时间", "2"), "2026-12-01 09:00:00");
        EXPECT_EQ(type_into(u"备注", "x"), "x");
        // The remark is emptied for the next round, where a leftover "x" would pass the check even
        // if typing had no effect.
        ASSERT_TRUE(lp().set_item(1, u"备注", vx::value()));
        answer_box_of(*window, 'S', "提示", "该领票记录已经使用,您不能删除已经或正在使用的票据记录!");
        EXPECT_EQ(lp().row_count(), 1);
    }
    ASSERT_EQ(lp().set_item(1, u"状态", QString("新票")), 1);
    // Only a change is asked for, since the text that results depends on where the caret puts the
    // 9.
    EXPECT_NE(type_into(u"起始编号", "9"), "00000001");
    // Answer 2 declines and keeps the row; answer 1 below deletes it.
    answer_box_of(*window, 'S', "提示", "您确认要删除当前选择的领票记录吗?", 2);
    EXPECT_EQ(lp().row_count(), 1);
    answer_box_of(*window, 'S', "提示", "您确认要删除当前选择的领票记录吗?", 1);
    EXPECT_EQ(lp().row_count(), 0);
    EXPECT_EQ(books(), 1) << "nothing is written before the save";
}

TEST_F(register_window,
       a_save_fails_with_its_message_when_it_would_leave_two_books_in_use_or_write_over_charging)
{
    press_access_key('Z');
    lp().set_focus();
    ASSERT_TRUE(lp().set_item(2, u"起始编号", "00000101"));
    // Row 1 is still 使用中, so this save would leave two books in use.
    ASSERT_TRUE(lp().set_item(2, u"状态", "使用中"));
    answer_box_of(*window, 'B', "错误", "您在保存发票领取记录时出现错误!");
    EXPECT_EQ(books(), 1);
    EXPECT_EQ(lp().row_count(), 2) << "the list keeps what was typed";

    // Stopping the book in use and starting the new one in the same save is fine.
    ASSERT_TRUE(lp().set_item(1, u"状态", "停止使用"));
    press_access_key('B');
    EXPECT_EQ(scalar("SELECT 状态 FROM 发票使用情况 WHERE 起始编号 = '00000101'").text(), "使用中");

    // Charging uses a number of the new book meanwhile; the register's rows are stale.
    exec("UPDATE 发票使用情况 SET 当前票号 = '00000102' WHERE 状态 = '使用中'");
    // The list was filled before the update above, so its row does not know of number 00000102.
    // The save is refused, and the state in the table stays as charging needs it.
    ASSERT_TRUE(lp().set_item(2, u"状态", "停止使用"));
    answer_box_of(*window, 'B', "错误", "您在保存发票领取记录时出现错误!");
    EXPECT_EQ(scalar("SELECT 状态 FROM 发票使用情况 WHERE 起始编号 = '00000101'").text(), "使用中");
    press_access_key('T');
}

TEST_F(register_window, on_an_empty_list_delete_does_nothing_and_add_starts_the_first_book)
{
    // The row is removed from the table after the window has read it, so 刷新 must come first to
    // empty the list.
    exec("DELETE FROM 发票使用情况");
    press_access_key('X');
    ASSERT_EQ(lp().row_count(), 0);
    press_access_key('S'); // no box: an unexpected one fails the test
    press_access_key('Z');
    ASSERT_EQ(lp().row_count(), 1);
    EXPECT_EQ(lp().get_row(), 1);
    EXPECT_EQ(lp().get_item(1, u"领票时间").text(), "2026-12-29 09:00:00");
    EXPECT_EQ(lp().get_item(1, u"状态").text(), "新票");
    press_access_key('T');
}

// Two books added in the same second share their 领票时间, which is the key: the save fails as a
// whole and both stay in the list to be put right.
TEST_F(register_window, two_books_received_in_the_same_second_are_refused_together_and_kept)
{
    // The clock is not moved between the two additions and the starting numbers differ, so the
    // time is all that the two books clash in.
    for (const char* first : {"00000101", "00000201"}) {
        press_access_key('Z');
        ASSERT_TRUE(lp().set_item(lp().get_row(), u"起始编号", QString(first)));
    }
    answer_box_of(*window, 'B', "错误", "您在保存发票领取记录时出现错误!");
    EXPECT_EQ(books(), 1);
    EXPECT_EQ(lp().row_count(), 3);

    lp().set_focus();
    lp().set_row(3);
    lp().set_column(u"领票时间");
    // Home puts the caret at the start of the mask, so the fourteen digits replace the whole time:
    // 2026-12-29 09:01:00, one minute after the other new book.
    press(Qt::Key_Home);
    type("20261229090100");
    press(Qt::Key_Return);
    press_access_key('B');
    EXPECT_EQ(books(), 3);
    press_access_key('T');
}

TEST_F(register_window, pages_through_the_list_and_answers_only_its_seven_letters)
{
    // Each book gets its own minute, 08:00 to 08:39, because the time is the key. The ranges run
    // from 00001000-00001099 to 00004900-00004999, clear of the first book's; with that one the
    // list has 41 rows.
    for (int book = 0; book < 40; ++book)
        exec("INSERT INTO 发票使用情况 (领票时间, 起始编号, 截止编号, 状态) VALUES (?, ?, ?, '使用完毕')",
             {QString("2026-11-01 08:%1:00").arg(book, 2, 10, QChar('0')),
              QString("%1").arg(1000 + book * 100, 8, 10, QChar('0')),
              QString("%1").arg(1099 + book * 100, 8, 10, QChar('0'))});
    press_access_key('X');
    ASSERT_EQ(lp().row_count(), 41);
    press_access_key('D');
    // The page size is not assumed: each position is only compared with the one before.
    const int second_page = lp().first_row_on_page();
    EXPECT_GT(second_page, 1);
    press_access_key('D');
    EXPECT_GT(lp().first_row_on_page(), second_page);
    press_access_key('U');
    // The last page may be a short one, so a page up from it can land above the start of the
    // second page.
    EXPECT_LE(lp().first_row_on_page(), second_page);
    press_access_key('U');
    EXPECT_EQ(lp().first_row_on_page(), 1);

    // These go straight to the command handler, past the keyboard: small forms of four valid
    // letters, an unknown letter, a doubled one and an empty code. Ignoring case would add,
    // delete, save or close here.
    for (const char* code : {"z", "s", "b", "t", "Q", "ZZ", ""})
        window->uo.command(code);
    EXPECT_EQ(lp().row_count(), 41) << "nothing added, deleted or read again";
    EXPECT_TRUE(window->is_open());
    press_access_key('T');
}

} // namespace
