/*
 * Checks the wording of the backup question and the backup itself, which copies the open database
 * into a folder named after the clock's minute below the working folder. The copy is opened as a
 * database of its own, so its rows are checked as well as its presence.
 */
#include "app/shell/books_backup.h"
#include "tests/app/support/books_fixture.h"

#include <QDir>

namespace desk {
namespace {

using namespace std::chrono;

class books_backup : public books_fixture {};

TEST_F(books_backup, asks_with_the_date_and_names_the_folder_by_the_minute)
{
    EXPECT_EQ(backup_question(local_days{year{2026} / March / 5}),
              "您确认要备份2026年03月05日Brannock系统的数据吗?");
    // Seconds are dropped: 07:04:59 still gives 0704.
    EXPECT_EQ(backup_folder(local_days{year{2026} / March / 5} + hours{7} + minutes{4} + seconds{59}),
              QDir::current().absoluteFilePath("202603050704"));
}

TEST_F(books_backup, copies_the_books_below_the_working_folder_whatever_its_name)
{
    // The books lie elsewhere; the working folder's name has a quote in it.
    ASSERT_TRUE(QDir().mkpath("desk's 工作"));
    ASSERT_TRUE(QDir::setCurrent("desk's 工作"));
    exec("INSERT INTO 科室信息 (科室代码, 科室名称) VALUES ('02', '内科')");
    ASSERT_TRUE(back_up_books(vx::sqlca));
    clock.advance(seconds{30}); // the same minute: the same folder, the newer copy
    exec("INSERT INTO 科室信息 (科室代码, 科室名称) VALUES ('03', '外科')");
    ASSERT_TRUE(back_up_books(vx::sqlca));

    const QString copy = QDir::current().absoluteFilePath("202612290900/database.db");
    vx::transaction backup;
    ASSERT_TRUE(backup.connect_to_file(copy));
    // Three departments: the one the fixture's books start with and the two inserted here. The
    // second backup has therefore replaced the first.
    EXPECT_EQ(backup.select_row("SELECT count(*) FROM 科室信息")[0].to_integer(), 3);
    EXPECT_EQ(QDir(QDir::current().absoluteFilePath("202612290900")).entryList(QDir::Files),
              QStringList{"database.db"});
}

} // namespace
} // namespace desk
