/*
 * Checks that a backup puts a readable copy of the committed data into a folder, and that a failed
 * one changes nothing there. Each test starts with an open connection to a database holding one
 * committed number, 00000001. Tests add a second number, or lock or damage the file, then call
 * backup() and open the copy through a separate connection to see which numbers it holds. Folder
 * listings show whether stray files or folders were left behind.
 */
#include "runtime/core/file_writer.h"
#include "runtime/core/owner_only.h"
#include "runtime/sql/transaction.h"
#include "tests/support/damaged_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

using namespace vx;

namespace {

class backup_test : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desk.connect_to_file(path, transaction::if_missing::create));
        ASSERT_TRUE(desk.execute("CREATE TABLE 发票 (编号 TEXT)").ok());
        ASSERT_TRUE(desk.execute("INSERT INTO 发票 VALUES ('00000001')").ok());
        ASSERT_TRUE(desk.commit());
    }

    // Opens the copy without asking for it to be made, so a missing or unreadable file yields an
    // empty list, which fails the comparisons below. The numbers come sorted, so the result does
    // not depend on how rows are stored.
    QStringList numbers_in(const QString& file)
    {
        transaction copy;
        QStringList numbers;
        if (copy.connect_to_file(file))
            (void)copy.select_rows("SELECT 编号 FROM 发票 ORDER BY 编号", {},
                                   [&](std::span<value> row) { numbers << row[0].text(); });
        return numbers;
    }

    // The folder must stay ahead of the two paths, since members are initialized in the order of
    // their declaration and both paths are built from it.
    QTemporaryDir folder;
    QString path = folder.filePath("database.db");
    QString backups = folder.filePath("201005031200");
    transaction desk;
};

TEST_F(backup_test, copies_what_is_committed_into_a_database_of_its_own)
{
    // Left uncommitted on purpose: the copy must show 00000001 alone even though the connection
    // making it has already written 00000002.
    ASSERT_TRUE(desk.execute("INSERT INTO 发票 VALUES ('00000002')").ok());
    ASSERT_TRUE(desk.backup(backups)) << desk.error_text().toStdString();
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), QStringList{"database.db"});
    EXPECT_EQ(numbers_in(backups + "/database.db"), QStringList{"00000001"});

    // The open transaction goes on untouched.
    ASSERT_TRUE(desk.commit());
    // The same folder is used again, so this backup has to replace the copy already there.
    ASSERT_TRUE(desk.backup(backups));
    EXPECT_EQ(numbers_in(backups + "/database.db"), (QStringList{"00000001", "00000002"}));
}

// A backup is the books again: the folders it makes and its copy are the owner's alone.
TEST_F(backup_test, is_made_for_its_owner_alone)
{
    // Neither folder exists yet, so the backup makes both and the permissions of each can be
    // checked.
    const QString nested = folder.filePath("backups/201005031200");
    ASSERT_TRUE(desk.backup(nested)) << desk.error_text().toStdString();
    for (const QString& made : {folder.filePath("backups"), nested, nested + "/database.db"})
        EXPECT_EQ(QFile::permissions(made) & group_and_others, QFileDevice::Permissions())
            << made.toStdString();
}

// A backup called good outlasts a power cut: once the copy is in place its folder is synced, and so is
// each folder made for it into the one above. The test sees which folders the desk synced and what
// stood in them then; that the disk kept its word is beyond it.
TEST_F(backup_test, syncs_its_copy_and_the_folders_it_made_once_in_place)
{
    const QString nested = folder.filePath("backups/201005031200");
    std::vector<std::pair<QString, QStringList>> synced;
    // The listing is taken inside the callback, at the moment of the sync. Taken afterwards, it
    // would show the final contents even if a folder had been synced too early. Hidden entries are
    // included so that a leftover working file would show.
    watch_folder_syncs([&](const QString& each) {
        synced.emplace_back(each,
                            QDir(each).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    });
    const bool made = desk.backup(nested);
    // The callback refers to a local of this test, so it is removed before the first assertion
    // that could return from here.
    watch_folder_syncs({});
    ASSERT_TRUE(made) << desk.error_text().toStdString();

    const struct {
        QString folder;
        QStringList names;
    } expected[] = {
        {QDir(folder.path()).absolutePath(), {"backups", "database.db"}},
        {folder.filePath("backups"), {"201005031200"}},
        {nested, {"database.db"}},
    };
    QString seen;
    for (const auto& [each, names] : synced)
        seen += "\n" + each + ": " + names.join(' ');
    // Both the path and the exact contents must match. A sync made before the copy had its final
    // name does not count, and a repeated one makes the count 2.
    for (const auto& each : expected)
        EXPECT_EQ(std::ranges::count(synced, std::pair(each.folder, each.names)), 1)
            << each.folder.toStdString() << " holding " << each.names.join(' ').toStdString()
            << "; synced:" << seen.toStdString();
}

TEST_F(backup_test, one_that_fails_leaves_the_earlier_copy_as_it_was)
{
    ASSERT_TRUE(desk.backup(backups));
    transaction locking;
    ASSERT_TRUE(locking.connect_to_file(path));
    // In this mode SQLite keeps its file lock after a commit, but takes the exclusive one only
    // with a write. Hence the insert and commit: from then on the other connection cannot even
    // read the books.
    ASSERT_TRUE(locking.select_row("PRAGMA locking_mode = EXCLUSIVE").found());
    ASSERT_TRUE(locking.execute("INSERT INTO 发票 VALUES ('00000002')").ok());
    ASSERT_TRUE(locking.commit());

    EXPECT_FALSE(desk.backup(backups));
    EXPECT_FALSE(desk.damage_found()) << "a lock is no damage";
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), QStringList{"database.db"});
    // The committed 00000002 is in the books by now, so a copy with 00000001 alone is the earlier
    // one.
    EXPECT_EQ(numbers_in(backups + "/database.db"), QStringList{"00000001"});
}

TEST_F(backup_test, one_that_fails_takes_away_the_folders_it_made_and_no_other)
{
    const QString kept = folder.filePath("kept");
    ASSERT_TRUE(QDir().mkpath(kept));
    transaction locking;
    ASSERT_TRUE(locking.connect_to_file(path));
    ASSERT_TRUE(locking.select_row("PRAGMA locking_mode = EXCLUSIVE").found());
    ASSERT_TRUE(locking.execute("INSERT INTO 发票 VALUES ('00000002')").ok());
    ASSERT_TRUE(locking.commit());

    // The first target needs one new folder; the second needs two inside a folder that was already
    // there. Cleaning up must take away both of those and stop at the existing one.
    for (const QString& into : {backups, kept + "/deeper/201005031200"}) {
        SCOPED_TRACE(into.toStdString());
        EXPECT_FALSE(desk.backup(into));
        EXPECT_FALSE(QFileInfo::exists(into));
    }
    EXPECT_EQ(QDir(kept).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::Dirs), QStringList{"kept"});
}

TEST_F(backup_test, a_copy_of_damaged_books_is_refused_and_leaves_the_earlier_one)
{
    ASSERT_TRUE(desk.backup(backups));
    // The second number tells the copies apart: whatever still reads 00000001 alone was made
    // before the damage.
    ASSERT_TRUE(desk.execute("INSERT INTO 发票 VALUES ('00000002')").ok());
    ASSERT_TRUE(desk.commit());
    vx::test::zero_root_page(path, "发票");

    EXPECT_FALSE(desk.backup(backups));
    EXPECT_TRUE(desk.damage_found()) << desk.error_text().toStdString();
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), QStringList{"database.db"});
    EXPECT_EQ(numbers_in(backups + "/database.db"), QStringList{"00000001"});

    // A first backup of them leaves no folder behind.
    const QString later = folder.filePath("201005031201");
    EXPECT_FALSE(desk.backup(later));
    EXPECT_TRUE(desk.damage_found());
    EXPECT_FALSE(QFileInfo::exists(later));
}

} // namespace
