/*
 * Tests how the register of receipt books is written back while charging may change the same
 * table. A data store reads the books, the tests edit its rows, and save() writes them and either
 * commits or rolls back. Charging is played by direct updates that the data store does not see
 * until it is retrieved again. The checks then read the table itself, to show whose values stood.
 */
#include "app/masterdata/batch_register_rules.h"
#include "tests/app/support/books_fixture.h"

namespace desk {
namespace {

/// Books received on three mornings, as the register lists them.
class batch_register : public books_fixture {
protected:
    batch_register()
    {
        // A used-up book has its last number as the current one, the book in use stands partway at
        // 00000150, and a new book has none.
        receive("2026-12-01 09:00:00", "00000001", "00000100", "使用完毕", "00000100");
        receive("2026-12-10 09:00:00", "00000101", "00000200", "使用中", "00000150");
        receive("2026-12-20 09:00:00", "00000201", "00000300", "新票", {});
        EXPECT_TRUE(books.set_dataobject(u"dw_fapiaoshiyongqingkuang"));
        books.set_transaction(vx::sqlca);
        EXPECT_EQ(books.retrieve(), 3);
    }

    void receive(const char* received, const char* first, const char* last, const char* state,
                 vx::value current)
    {
        exec("INSERT INTO 发票使用情况 (领票时间, 起始编号, 截止编号, 状态, 当前票号) VALUES (?, ?, ?, ?, ?)",
             {received, first, last, state, current});
    }
    int row_of(const char* received)
    {
        // Rows are looked up by received time, formatted as text, so the tests do not depend on
        // the list's order.
        return books.find(QString("string(领票时间, 'yyyy-mm-dd hh:mm:ss') = '%1'").arg(received), 1,
                          books.row_count());
    }
    /// Saves as the register does; the answer is whether it was committed.
    bool save()
    {
        // The commit is tried only after the write succeeds. If either fails, the rollback takes
        // back whatever was already written.
        if (write_register(vx::sqlca, books) && vx::sqlca.commit())
            return true;
        vx::sqlca.rollback();
        return false;
    }
    QString state_of(const char* received)
    {
        return scalar("SELECT 状态 FROM 发票使用情况 WHERE 领票时间 = ?", {received}).text();
    }
    /// Charging, beside the register: the book in use runs out at 00000200 and the next new one opens.
    void charging_moves_on()
    {
        // This update has to come first: once the new book is 使用中 too, the condition would match
        // both and mark both used up.
        exec("UPDATE 发票使用情况 SET 状态 = '使用完毕', 当前票号 = '00000200' WHERE 状态 = '使用中'");
        exec("UPDATE 发票使用情况 SET 状态 = '使用中', 当前票号 = 起始编号 WHERE 领票时间 = '2026-12-20 "
             "09:00:00'");
    }

    vx::data_store books;
};

TEST_F(batch_register, registers_a_new_book_and_stops_one_while_starting_another)
{
    const int added = books.insert_row();
    EXPECT_EQ(books.item(added, u"状态").text(), "新票");
    ASSERT_TRUE(books.set_item(added, u"起始编号", "0000000301"));
    ASSERT_TRUE(books.set_item(added, u"截止编号", "0000000400"));
    ASSERT_TRUE(save());
    // No received time was typed for the new row, yet it is stored with the clock's time.
    EXPECT_EQ(scalar("SELECT 领票时间 FROM 发票使用情况 WHERE 起始编号 = '0000000301'").text(),
              "2026-12-29 09:00:00");

    // Both changes go in one save. Afterwards a single book is in use, so stopping one and
    // starting another is accepted together.
    ASSERT_TRUE(books.set_item(row_of("2026-12-10 09:00:00"), u"状态", "停止使用"));
    ASSERT_TRUE(books.set_item(row_of("2026-12-20 09:00:00"), u"状态", "使用中"));
    ASSERT_TRUE(save());
    EXPECT_EQ(state_of("2026-12-10 09:00:00"), "停止使用");
    EXPECT_EQ(state_of("2026-12-20 09:00:00"), "使用中");
    // Stopping a book keeps the number it had reached.
    EXPECT_EQ(scalar("SELECT 当前票号 FROM 发票使用情况 WHERE 领票时间 = '2026-12-10 09:00:00'").text(),
              "00000150");
}

// A new book received at another time than first typed keeps its numbers under the corrected time.
TEST_F(batch_register, moves_a_new_book_to_its_corrected_time)
{
    ASSERT_TRUE(books.set_item(row_of("2026-12-20 09:00:00"), u"领票时间",
                               *vx::value("2026-12-21 08:30:00").to_datetime()));
    ASSERT_TRUE(save());
    // Still three rows, so the book was moved to the new time rather than copied.
    EXPECT_EQ(scalar("SELECT count(*) FROM 发票使用情况").to_integer(), 3);
    EXPECT_EQ(scalar("SELECT 起始编号 FROM 发票使用情况 WHERE 领票时间 = '2026-12-21 08:30:00'").text(),
              "00000201");
    EXPECT_EQ(state_of("2026-12-21 08:30:00"), "新票");
}

TEST_F(batch_register, never_leaves_two_books_in_use)
{
    // The book of the 10th is still in use, so this would make a second one.
    ASSERT_TRUE(books.set_item(row_of("2026-12-20 09:00:00"), u"状态", "使用中"));
    EXPECT_FALSE(save());
    EXPECT_EQ(state_of("2026-12-20 09:00:00"), "新票");
    EXPECT_EQ(books.modified_count(), 1) << "the change waits in the list to be put right";

    // The first change is undone, so the refusal below comes from the inserted row alone.
    ASSERT_TRUE(books.set_item(row_of("2026-12-20 09:00:00"), u"状态", "新票"));
    const int added = books.insert_row();
    ASSERT_TRUE(books.set_item(added, u"起始编号", "00000301"));
    ASSERT_TRUE(books.set_item(added, u"状态", "使用中"));
    EXPECT_FALSE(save());
    EXPECT_EQ(scalar("SELECT count(*) FROM 发票使用情况").to_integer(), 3);
}

TEST_F(batch_register, never_writes_over_what_charging_changed_since_it_was_read)
{
    struct stale_edit {
        const char* what;
        // Takes the list with the rows of the book that was in use and the one that was new when
        // the list was read.
        std::function<void(vx::data_store&, int in_use, int was_new)> edit;
    };
    const stale_edit edits[] = {
        {"stop the book that charging used up",
         [](vx::data_store& list, int in_use, int) {
             ASSERT_TRUE(list.set_item(in_use, u"状态", "停止使用"));
         }},
        {"delete the new book that charging opened",
         [](vx::data_store& list, int, int was_new) { list.delete_row(was_new); }},
        {"renumber the new book that charging opened",
         [](vx::data_store& list, int, int was_new) {
             ASSERT_TRUE(list.set_item(was_new, u"起始编号", "00000211"));
         }},
        {"set the opened book back to new",
         [](vx::data_store& list, int, int was_new) {
             // The list still shows 新票 here, so the changed end number is what gives the save
             // something new to write.
             ASSERT_TRUE(list.set_item(was_new, u"状态", "新票"));
             ASSERT_TRUE(list.set_item(was_new, u"截止编号", "00000250"));
         }},
    };
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        // Read before charging moves on, so that the edit works on old values. It also drops the
        // previous case's refused edit, including a deleted row.
        ASSERT_EQ(books.retrieve(), 3);
        charging_moves_on();
        edit(books, row_of("2026-12-10 09:00:00"), row_of("2026-12-20 09:00:00"));
        EXPECT_FALSE(save());
        const vx::row_result opened =
            vx::sqlca.select_row("SELECT 起始编号, 截止编号, 状态, 当前票号 FROM 发票使用情况 WHERE 领票时间 "
                                 "= '2026-12-20 09:00:00'");
        // First, last, state and current number joined: exactly what charging wrote, with nothing
        // from the edit.
        EXPECT_EQ(opened[0].text() + opened[1].text() + opened[2].text() + opened[3].text(),
                  "0000020100000300使用中00000201");
        EXPECT_EQ(state_of("2026-12-10 09:00:00"), "使用完毕");
        // Back as the test began.
        exec("UPDATE 发票使用情况 SET 状态 = '使用中', 当前票号 = '00000150' WHERE 领票时间 = '2026-12-10 "
             "09:00:00'");
        // Without this reset the next case would find no new book for charging to open.
        exec("UPDATE 发票使用情况 SET 状态 = '新票', 当前票号 = NULL WHERE 领票时间 = '2026-12-20 09:00:00'");
    }

    // Refreshed, the list shows what charging did, and a save works again.
    ASSERT_EQ(books.retrieve(), 3);
    charging_moves_on();
    // This second read picks up charging's changes; without it the list would be as stale as in
    // the cases above.
    ASSERT_EQ(books.retrieve(), 3);
    ASSERT_TRUE(books.set_item(row_of("2026-12-10 09:00:00"), u"备注", "已用完"));
    EXPECT_TRUE(save());
}

} // namespace
} // namespace desk
