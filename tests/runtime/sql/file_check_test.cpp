/*
 * Checks how a database file is judged: whole, damaged, or unknown when it could not be examined.
 * The fixture makes books with two tables and closes them, so each check starts on a file nobody
 * holds. The tests then zero a page, offer a file that is no database, name a missing one, or lock
 * the books from another connection.
 */
#include "runtime/sql/file_check.h"
#include "runtime/sql/transaction.h"
#include "tests/support/damaged_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vx::check_depth;
using vx::file_health;

class file_check : public testing::Test {
protected:
    void SetUp() override
    {
        // Local to this function, so that its connection ends here and cannot hold a lock during
        // the checks.
        vx::transaction making;
        ASSERT_TRUE(making.connect_to_file(books, vx::transaction::if_missing::create));
        ASSERT_TRUE(making.execute("CREATE TABLE 发票 (编号 TEXT)").ok());
        ASSERT_TRUE(making.execute("CREATE TABLE 科室 (名称 TEXT)").ok());
        ASSERT_TRUE(making.execute("INSERT INTO 发票 VALUES ('00000001')").ok());
        ASSERT_TRUE(making.commit());
    }

    QTemporaryDir folder;
    QString books = folder.filePath("database.db");
};

TEST_F(file_check, finds_a_zeroed_page_at_either_depth_and_calls_what_is_no_database_damaged)
{
    // The inner block closes the file, which writes out its buffered bytes before they are
    // checked.
    const QString letter = folder.filePath("letter.db");
    {
        QFile writing(letter);
        ASSERT_TRUE(writing.open(QIODevice::WriteOnly));
        writing.write(QByteArray(8192, 'x'));
    }
    for (const check_depth depth : {check_depth::quick, check_depth::full}) {
        SCOPED_TRACE(depth == check_depth::quick ? "quick" : "full");
        EXPECT_EQ(vx::check_file(books, depth), file_health::whole);
        EXPECT_EQ(vx::check_file(letter, depth), file_health::damaged);
        EXPECT_EQ(vx::check_file(folder.filePath("gone.db"), depth), file_health::unknown);
    }
    // Comes after the loop because it spoils the books that were to be found whole. The table has
    // no rows, but even an empty table has a root page with a header, so zeros there are not a
    // valid page.
    vx::test::zero_root_page(books, "科室");
    EXPECT_EQ(vx::check_file(books, check_depth::quick), file_health::damaged);
    EXPECT_EQ(vx::check_file(books, check_depth::full), file_health::damaged);
}

TEST_F(file_check, books_that_another_holds_locked_are_not_called_damaged)
{
    vx::transaction locking;
    ASSERT_TRUE(locking.connect_to_file(books));
    ASSERT_TRUE(locking.select_row("PRAGMA locking_mode = EXCLUSIVE").found());
    // Exclusive mode takes its lock with a write and then keeps it past the commit, so the check
    // cannot read the file and has no grounds to call it damaged.
    ASSERT_TRUE(locking.execute("INSERT INTO 发票 VALUES ('00000002')").ok());
    ASSERT_TRUE(locking.commit());
    EXPECT_EQ(vx::check_file(books, check_depth::quick), file_health::unknown);
}

} // namespace
