// A day at the desk with the real program, from an empty folder to the backup at the end, and the
// books, the printouts and the backup read from outside afterwards.

#include "tests/e2e/books_on_disk.h"
#include "tests/e2e/desk_day.h"
#include "tests/e2e/printout.h"

namespace vx::e2e {
namespace {

const QString organisation = "康宁体检中心";

TEST_F(desk_day, from_an_empty_folder_to_the_backup)
{
    ASSERT_NO_FATAL_FAILURE(first_start(organisation));
    ASSERT_NO_FATAL_FAILURE(sign_in());
    ASSERT_NO_FATAL_FAILURE(register_book("00000001", "00000100"));
    ASSERT_NO_FATAL_FAILURE(add_charge_item("1001", "血常规", "次", "25.5"));
    ASSERT_NO_FATAL_FAILURE(open_charging());
    ASSERT_NO_FATAL_FAILURE(charge("张三", "XCG", "2", "100"));
    ASSERT_NO_FATAL_FAILURE(void_form());
    ASSERT_NO_FATAL_FAILURE(settle_the_day());
    ASSERT_NO_FATAL_FAILURE(exit_with_backup());

    books_on_disk books(folder.filePath("database.db"));
    EXPECT_EQ(books.row("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(books.row("SELECT 名称 FROM 信息 WHERE 项目 = '单位名称'"), organisation);
    EXPECT_TRUE(books.row("SELECT 口令 FROM 操作人员 WHERE 编号 = '01'").startsWith("$argon2id$"))
        << "no password is kept in the clear";
    EXPECT_EQ(books.row("SELECT 收费代码, 项目名称, 项目单位, 收费价格 FROM 收费项目"),
              "1001|血常规|次|25.5");

    // The book is in use, and its next number follows the charged and the voided form.
    EXPECT_EQ(books.row("SELECT 起始编号, 截止编号, 状态, 当前票号, COUNT(*) FROM 发票使用情况"),
              "00000001|00000100|使用中|00000003|1");
    EXPECT_EQ(books.row("SELECT 发票编号, 姓名, 收费人员, 作废 FROM 发票记录 ORDER BY 发票编号 LIMIT 1"),
              "00000001|张三|管理员|0");
    EXPECT_EQ(
        books.row("SELECT 发票编号, 作废, (SELECT COUNT(*) FROM 收费记录 r WHERE r.发票编号 = f.发票编号) "
                  "FROM 发票记录 f ORDER BY 发票编号 LIMIT 1 OFFSET 1"),
        "00000002|1|0");
    EXPECT_EQ(books.row("SELECT COUNT(*) FROM 发票记录"), "2");
    EXPECT_EQ(books.row("SELECT 发票编号, 收费代码, 数量, 价格 FROM 收费记录"), "00000001|1001|2|25.5");

    // The day's settlement holds the charge, from the first number to the voided one.
    EXPECT_EQ(
        books.row("SELECT 开始票号, 截止票号, 结帐人员, 结帐金额, LENGTH(标志), COUNT(*) FROM 结帐记录"),
        "00000001|00000002|管理员|51|8|1");

    // What was printed: one receipt on one form, and the day's report.
    const QString receipt = pdf_text(receipt_pdf);
    for (const char* shown : {"张三", "血常规", "51.00", "伍拾壹元整", "管理员"})
        EXPECT_TRUE(receipt.contains(shown)) << shown << " is not on the receipt:\n" << receipt.toStdString();
    EXPECT_EQ(pdf_pages(receipt_pdf), 1);
    const QString report = pdf_text(settlement_pdf);
    for (const char* shown : {"收入结帐报表", "00000001-00000002", "作废票数:1", "血常规", "合计金额:51.00"})
        EXPECT_TRUE(report.contains(shown)) << shown << " is not in the report:\n" << report.toStdString();
    EXPECT_EQ(QDir(folder.filePath("printouts")).entryList(QDir::Files).size(), 2);

    // The backup holds all of it.
    const QString backup = backup_folder();
    ASSERT_FALSE(backup.isEmpty());
    books_on_disk copy(QDir(backup).filePath("database.db"));
    EXPECT_EQ(copy.row("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(copy.row("SELECT COUNT(*), SUM(作废) FROM 发票记录"), "2|1");
    EXPECT_EQ(copy.row("SELECT 结帐金额 FROM 结帐记录"), "51");
}

} // namespace
} // namespace vx::e2e
