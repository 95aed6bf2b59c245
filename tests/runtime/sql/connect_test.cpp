/*
 * Covers how a connection to a database file is opened, refused and found by name. Each test works
 * on one path in a temporary folder, and most compare the folder or the file's bytes afterwards,
 * since a refused connection must leave no trace. Opening by path makes a missing file only when
 * asked to. Opening by parameters goes through the registered data sources, which are shared state
 * outside the fixture, so the test that registers one also removes it.
 */
#include "runtime/core/owner_only.h"
#include "runtime/sql/data_source.h"
#include "runtime/sql/transaction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace vx;

namespace {

class connect_test : public testing::Test {
protected:
    // Replaces whatever the file held. A failed assertion here returns from this helper only; the
    // calling test goes on.
    void write(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // A file that cannot be opened reads as empty.
    QByteArray read(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QString path = folder.filePath("database.db");
    transaction desk;
};

TEST_F(connect_test, a_missing_file_is_neither_connected_nor_made)
{
    EXPECT_FALSE(desk.connect_to_file(path));
    EXPECT_FALSE(desk.connected());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

TEST_F(connect_test, a_file_that_is_no_database_is_left_as_it_was)
{
    // SQLite itself would take an empty file for a new database, so that case needs a refusal of
    // its own. The last case has a correct 16-byte header followed by junk; the explicit length
    // keeps the zero byte that ends the header.
    const QByteArray cases[] = {
        "",
        "发票编号,发生时间\n00000001,2010-05-03 09:00:00\n",
        QByteArray("SQLite format 3\0", 16) + QByteArray(1000, '\x7f'),
    };
    for (const auto& bytes : cases) {
        write(path, bytes);
        // Permission to create covers a missing file only, never one that is already there.
        EXPECT_FALSE(desk.connect_to_file(path, transaction::if_missing::create)) << bytes.size();
        EXPECT_FALSE(desk.connected());
        EXPECT_EQ(read(path), bytes);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"database.db"});
    }
}

TEST_F(connect_test, a_missing_file_is_made_only_when_asked_and_then_holds_what_was_committed)
{
    ASSERT_TRUE(desk.connect_to_file(path, transaction::if_missing::create));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"database.db"});
    ASSERT_TRUE(desk.execute("CREATE TABLE 信息 (项目 TEXT, 名称 TEXT)").ok());
    ASSERT_TRUE(desk.execute("INSERT INTO 信息 VALUES ('单位名称', '体检中心')").ok());
    ASSERT_TRUE(desk.commit());
    desk.disconnect();

    ASSERT_TRUE(desk.connect_to_file(path));
    EXPECT_EQ(desk.select_row("SELECT 名称 FROM 信息")[0], value("体检中心"));
    // Asked after reconnecting, because SQLite does not store synchronous or foreign_keys in the
    // file: each connection has to set them again. The value 3 is EXTRA, which also syncs the
    // folder once the journal is deleted.
    EXPECT_EQ(desk.select_row("PRAGMA journal_mode")[0], value("delete"));
    EXPECT_EQ(desk.select_row("PRAGMA synchronous")[0], value(3));
    EXPECT_EQ(desk.select_row("PRAGMA foreign_keys")[0], value(1));
}

// The books hold payers' names and amounts; the journal holds the pages a write is changing.
TEST_F(connect_test, new_books_and_their_journal_are_their_owners_alone)
{
    ASSERT_TRUE(desk.connect_to_file(path, transaction::if_missing::create));
    EXPECT_EQ(QFile::permissions(path) & group_and_others, QFileDevice::Permissions());
    ASSERT_TRUE(desk.execute("CREATE TABLE 信息 (项目 TEXT, 名称 TEXT)").ok());
    // Looked at before the commit, since in delete mode the journal is gone once the transaction
    // ends.
    ASSERT_TRUE(QFile::exists(path + "-journal"));
    EXPECT_EQ(QFile::permissions(path + "-journal") & group_and_others, QFileDevice::Permissions());
    ASSERT_TRUE(desk.commit());
}

TEST_F(connect_test, connect_finds_the_file_through_the_data_source_that_the_parameters_name)
{
    ASSERT_TRUE(desk.connect_to_file(path, transaction::if_missing::create));
    desk.disconnect();
    desk.dbms = "odbc";
    desk.dbparm = "ConnectOption='SQL_DRIVER_CONNECT,SQL_DRIVER_NOPROMPT' ,"
                  "ConnectString='DSN=vennox;UID=dba;PWD=it''s secret'";
    // The string names a source that is not registered yet, so there is no file to open.
    EXPECT_FALSE(desk.connect());

    ASSERT_TRUE(register_data_source("vennox", path));
    EXPECT_TRUE(desk.connect()) << desk.error_text().toStdString();
    EXPECT_FALSE(desk.error_text().contains("secret"));

    // Names match whatever their case, so this removes the source registered in lower case and the
    // next removal finds nothing.
    ASSERT_TRUE(remove_data_source("VENNOX"));
    EXPECT_FALSE(remove_data_source("vennox"));
    // The desk was still connected from the successful attempt; a failed connect leaves it without
    // a connection.
    EXPECT_FALSE(desk.connect());
    EXPECT_FALSE(desk.connected());
}

} // namespace
