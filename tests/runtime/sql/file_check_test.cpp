#include "runtime/sql/file_check.h"
#include "runtime/sql/transaction.h"
#include "tests/support/damaged_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vx::check_depth;

TEST(file_check, finds_a_zeroed_page_at_either_depth_and_fails_what_is_no_database)
{
    QTemporaryDir folder;
    const QString books = folder.filePath("database.db");
    {
        vx::transaction making;
        ASSERT_TRUE(making.connect_to_file(books, vx::transaction::if_missing::create));
        ASSERT_TRUE(making.execute("CREATE TABLE 发票 (编号 TEXT)").ok());
        ASSERT_TRUE(making.execute("CREATE TABLE 科室 (名称 TEXT)").ok());
        ASSERT_TRUE(making.execute("INSERT INTO 发票 VALUES ('00000001')").ok());
        ASSERT_TRUE(making.commit());
    }
    const QString letter = folder.filePath("letter.db");
    {
        QFile writing(letter);
        ASSERT_TRUE(writing.open(QIODevice::WriteOnly));
        writing.write(QByteArray(8192, 'x'));
    }
    for (const check_depth depth : {check_depth::quick, check_depth::full}) {
        SCOPED_TRACE(depth == check_depth::quick ? "quick" : "full");
        EXPECT_TRUE(vx::file_is_whole(books, depth));
        EXPECT_FALSE(vx::file_is_whole(letter, depth));
        EXPECT_FALSE(vx::file_is_whole(folder.filePath("gone.db"), depth));
    }
    vx::test::zero_root_page(books, "科室");
    EXPECT_FALSE(vx::file_is_whole(books, check_depth::quick));
    EXPECT_FALSE(vx::file_is_whole(books, check_depth::full));
}

} // namespace
