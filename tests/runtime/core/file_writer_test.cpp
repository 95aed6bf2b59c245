/*
 * Writes real files through file_writer in a temporary folder and checks what stands at the target
 * path before a commit, after it and after a refusal. A shared fixture owns the folder and the
 * target path; the tests for a full disk extend it with a small mounted disk and are skipped where
 * none can be mounted. Several tests list the whole folder besides reading the target, so a
 * leftover temporary file fails them too. The clean-up of unfinished files is tested with one
 * writer killed in a child process and another still open.
 */
#include "runtime/core/file_writer.h"
#include "runtime/core/owner_only.h"
#include "tests/support/printers.h"
#include "tests/support/small_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace vx {
namespace {

using existing = file_writer::existing;

class file_writer_test : public ::testing::Test {
protected:
    // Must be declared before path, whose initialiser asks it for the full name; members are
    // initialised in the order of declaration.
    QTemporaryDir folder;
    QString path = folder.filePath("收费情况.txt");

    void put_old_file() const
    {
        // ASSERT_TRUE returns from this helper only, so after a failed open the calling test runs
        // on with the failure recorded.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QByteArray content() const
    {
        // "(none)" tells a path that cannot be opened from an empty file. A folder at the path
        // gives it as well, and the rename test relies on that.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    /// Every name in the folder, hidden ones too.
    QStringList names() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(file_writer_test, a_file_appears_only_once_committed_whole)
{
    file_writer file(path);
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.write("new"), 3);
    EXPECT_FALSE(QFile::exists(path)) << "not before the commit";
    ASSERT_TRUE(file.commit()) << file.errorString().toStdString();
    EXPECT_EQ(content(), "new");
    EXPECT_EQ(names(), QStringList{"收费情况.txt"});
}

TEST_F(file_writer_test, a_writer_given_up_leaves_nothing)
{
    {
        // The block ends the writer's life without a commit, so the listing after it shows what
        // the destructor leaves behind.
        file_writer file(path);
        ASSERT_TRUE(file.open());
        file.write("half");
    }
    EXPECT_TRUE(names().isEmpty()) << names().join(' ').toStdString();

    // The parent folder does not exist, so the refusal already comes from open() and not from the
    // commit.
    file_writer nowhere(folder.filePath("无此目录/收费情况.txt"));
    EXPECT_FALSE(nowhere.open());
    EXPECT_FALSE(nowhere.errorString().isEmpty());
}

// A rename refused leaves the file that stands there, and no temporary file.
TEST_F(file_writer_test, a_failed_rename_leaves_what_stands_at_the_place)
{
    const struct {
        const char* name;
        existing at_place;
        bool folder_there;
    } cases[] = {
        {"a folder of that name", existing::replaced, true},
        {"a file kept", existing::kept, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        if (each.folder_there) {
            // This puts a folder at the target path itself, with another inside it; a file cannot
            // be renamed over a folder.
            ASSERT_TRUE(QDir(folder.path()).mkpath("收费情况.txt/内"));
        } else {
            put_old_file();
        }
        file_writer file(path, each.at_place);
        // Opening succeeds in both cases although the place is taken. The clash only shows at the
        // commit, which is where existing::kept refuses too.
        ASSERT_TRUE(file.open());
        file.write("new");
        EXPECT_FALSE(file.commit());
        EXPECT_FALSE(file.errorString().isEmpty());
        EXPECT_EQ(names(), QStringList{"收费情况.txt"});
        EXPECT_EQ(content(), each.folder_there ? "(none)" : "old");
        // One of these two calls clears the path for the next case and the other finds nothing of
        // its kind, so neither result is checked.
        QDir(path).removeRecursively();
        QFile::remove(path);
    }
}

TEST_F(file_writer_test, a_new_file_is_its_owners_alone_and_a_replaced_one_keeps_its_permissions)
{
    const QFileDevice::Permissions shared =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const struct {
        const char* name;
        bool replacing;
        std::optional<QFileDevice::Permissions> given;
        // The bits left once the owner's are masked out. An empty set means that group and others
        // may do nothing; for the replaced file the two read bits of shared remain.
        QFileDevice::Permissions others_may;
    } cases[] = {
        {"new", false, std::nullopt, {}},
        {"replaced", true, std::nullopt, shared & group_and_others},
        {"replaced with permissions given", true, owner_only, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        if (each.replacing) {
            put_old_file();
            // The mode is set outright because the one a freshly created file gets depends on the
            // umask of the process.
            ASSERT_TRUE(QFile::setPermissions(path, shared));
        }
        file_writer file(path, existing::replaced, each.given);
        ASSERT_TRUE(file.open());
        file.write("new");
        ASSERT_TRUE(file.commit());
        EXPECT_EQ(QFile::permissions(path) & group_and_others, each.others_may);
        QFile::remove(path);
    }
}

// What a writer killed in the middle leaves goes, with the journal of a copy that has gone; a live
// writer's file and every other name stay.
TEST_F(file_writer_test, removes_only_the_unfinished_files_that_no_live_writer_holds)
{
    // The child kills itself with SIGKILL, which runs no destructor, so its temporary file stays.
    // It does so even if open() fails, and therefore never runs on into the rest of the test.
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
        file_writer killed(path);
        if (killed.open())
            killed.write(QByteArray(128 * 1024, 'x'));
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    // Waiting first makes sure that the child is dead before the folder is listed and cleaned.
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_EQ(names().size(), 1) << "the killed writer leaves its file";

    // Near misses of a temporary name, which must all stay: the target name alone, no .partial at
    // the end, capitals in the six letters, something after .partial, and nothing before the first
    // dot.
    const QStringList others = {"收费情况.txt",
                                "收费情况.txt.qhzkaw",
                                "说明.backup",
                                "收费情况.txt.QHZKAW.partial",
                                "收费情况.txt.qhzkaw.partial.txt",
                                ".qhzkaw.partial"};
    const QString journal = "database.db.tyrvoc.partial-journal";
    for (const QString& name : others + QStringList{journal}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    file_writer living(folder.filePath("收费日报.pdf"));
    ASSERT_TRUE(living.open());
    const QStringList before = names();

    // The two are the killed writer's file and the journal. The living writer has a temporary file
    // in the folder as well, and it is not counted.
    EXPECT_EQ(remove_unfinished_files(folder.path()), 2);
    QStringList stayed = others;
    // The full name of the living writer's temporary file is not known beforehand, so it is picked
    // by its prefix from the listing taken before the clean-up.
    for (const QString& name : before)
        if (name.startsWith("收费日报.pdf."))
            stayed << name;
    QStringList listed = names();
    // entryList() has a sort order of its own, so both lists are sorted alike before they are
    // compared.
    listed.sort();
    stayed.sort();
    EXPECT_EQ(listed, stayed);
    ASSERT_TRUE(living.write("日报") > 0 && living.commit()) << living.errorString().toStdString();
}

class full_disk : public file_writer_test {
protected:
    // Members of the derived class are destroyed before those of the base, so the disk goes while
    // the folder it lies in still exists.
    test::small_disk disk{folder.filePath("disk"), 64};
    QString on_disk = disk.path() + "/收费情况.txt";

    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so the tests below can take the disk
        // as mounted.
        if (!disk.mounted())
            GTEST_SKIP() << "this system lets the test mount no disk of its own";
    }
};

TEST_F(full_disk, a_write_that_does_not_fit_leaves_nothing_and_the_file_before_as_it_was)
{
    const struct {
        const char* name;
        existing at_place;
        bool old_file;
    } cases[] = {
        {"new", existing::replaced, false},
        {"replacing", existing::replaced, true},
        {"new, kept", existing::kept, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        if (each.old_file) {
            QFile old(on_disk);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        disk.leave_free(8);
        file_writer file(on_disk, each.at_place);
        ASSERT_TRUE(file.open());
        // The result of the write is not looked at: wherever the shortage is noticed, the commit
        // has to report it.
        file.write(QByteArray(64 * 1024, 'x'));
        EXPECT_FALSE(file.commit());
        EXPECT_FALSE(file.errorString().isEmpty());
        EXPECT_EQ(disk.files(), each.old_file ? QStringList{"收费情况.txt"} : QStringList());
        disk.free_ballast();
        QFile::remove(on_disk);
    }
}

// The disk fills in the middle and frees again: the writes after the lost one go through, yet the file
// misses a part and must not take its place.
TEST_F(full_disk, a_write_lost_in_the_middle_fails_the_commit_though_later_ones_go_through)
{
    disk.leave_free(8);
    file_writer file(on_disk);
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.write(QByteArray(128 * 1024, 'x')), -1);
    disk.free_ballast();
    // There is room again, but a writer that has lost a write answers -1 to the next one too, and
    // the commit fails with it.
    EXPECT_EQ(file.write("end"), -1);
    EXPECT_FALSE(file.commit());
    EXPECT_TRUE(disk.files().isEmpty()) << disk.files().join(' ').toStdString();
}

} // namespace
} // namespace vx
