/*
 * Runs the desk's start against a fresh working folder: load the settings, prepare the books, then
 * connect. New books are made only on a true first start, and are recorded in the settings so that
 * later starts keep them. Lost or damaged books must make the connect fail and must never be
 * replaced by empty ones. The connection is the shared vx::sqlca, so a test that reads the file or
 * starts again disconnects it first.
 */
#include "app/common/password.h"
#include "app/shell/connect_books.h"
#include "app/shell/first_books.h"
#include "runtime/core/clock.h"
#include "runtime/core/file_writer.h"
#include "runtime/sql/data_source.h"
#include "tests/app/support/working_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace desk {
namespace {

using namespace std::chrono;

/// A working folder of its own, as ./run gives the desk.
class first_start : public testing::Test {
protected:
    // Accepts a missing settings file as well as a readable one, since a first start has none.
    // prepare_books() fills in the settings it is given, so the returned copy already carries the
    // creation time.
    desk_settings start()
    {
        auto [found, settings] = load_settings(settings_file_name);
        EXPECT_TRUE(found == settings_found::none || found == settings_found::read);
        EXPECT_TRUE(prepare_books(settings, settings_file_name));
        return settings;
    }

    static QByteArray bytes(const QString& file)
    {
        QFile reading(file);
        // A file that cannot be opened reads as empty.
        return reading.open(QIODevice::ReadOnly) ? reading.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& content)
    {
        QFile writing(file);
        ASSERT_TRUE(writing.open(QIODevice::WriteOnly));
        writing.write(content);
    }

    working_folder folder;
    // The fixed time is what the first start records as created: 2026-03-02 08:00:00.
    vx::manual_clock clock{local_days{year{2026} / March / 2} + hours{8}};
};

TEST_F(first_start, makes_the_books_once_with_the_administrator_of_the_settings)
{
    const desk_settings settings = start();
    EXPECT_EQ(settings.created, "2026-03-02 08:00:00");
    ASSERT_EQ(connect_books(vx::sqlca, settings), connect_outcome::connected);
    EXPECT_FALSE(vx::data_source_file("vennox")) << "the data source lives only around the connect";

    const vx::row_result administrator =
        vx::sqlca.select_row("SELECT 权限, 口令 FROM 操作人员 WHERE 编号 = '01'");
    ASSERT_TRUE(administrator.found());
    EXPECT_EQ(administrator[0].text(), "01");
    // The administrator of new books gets a password of its own, distinct from the initial
    // password that is also in the settings.
    EXPECT_TRUE(password_matches(administrator[1].text(), settings.first_administrator_password));
    EXPECT_FALSE(password_matches(administrator[1].text(), settings.initial_password));

    // The settings now record the books: a second start keeps them.
    vx::sqlca.disconnect();
    const QByteArray made = bytes(database_file_name);
    EXPECT_EQ(start().created, "2026-03-02 08:00:00");
    EXPECT_EQ(bytes(database_file_name), made);
}

// A power cut after the settings file is written must not leave it pointing at books whose name was
// never synced: the desk would take them for lost. The test sees the folder syncs the desk asked for and
// what stood in the folder at each.
TEST_F(first_start, syncs_the_new_books_into_their_folder_before_the_settings_are_written)
{
    bool books_first = false;
    vx::watch_folder_syncs([&](const QString& each) {
        // Once true it stays true, so later syncs, when the settings file already exists, cannot
        // undo the finding.
        books_first = books_first || (each == QDir::currentPath() && QFileInfo::exists(database_file_name) &&
                                      !QFileInfo::exists(settings_file_name));
    });
    start();
    // The watcher refers to a local variable and must be taken off before the test returns.
    vx::watch_folder_syncs({});
    EXPECT_TRUE(books_first);
}

TEST_F(first_start, never_puts_empty_books_in_the_place_of_lost_or_broken_ones)
{
    struct lost {
        const char* what;
        bool created;     ///< the settings say when books were made
        const char* file; ///< nullptr: no file
    };
    const lost cases[] = {
        {"books recorded, file gone", true, nullptr},
        {"books recorded, file empty", true, ""},
        {"books recorded, file no database", true, "not a database at all, but a letter"},
        {"nothing recorded, file no database", false, "SQLite format 2\0 and so on"},
        {"nothing recorded, file empty", false, ""},
        {"nothing recorded, file gone", false, nullptr},
    };
    for (const auto& [what, created, file] : cases) {
        SCOPED_TRACE(what);
        QFile::remove(database_file_name);
        QFile::remove(settings_file_name);
        desk_settings settings = load_settings(settings_file_name).settings;
        // The settings file is saved in every case, even with nothing recorded. Its mere existence
        // means this is no first start, so the last case makes no books either.
        settings.created = created ? "2025-12-01 10:00:00" : "";
        ASSERT_TRUE(save_settings(settings_file_name, settings));
        if (file)
            write(database_file_name, file);

        // Preparing succeeds even here; the loss shows only when connecting, and the file must
        // still be missing or unchanged byte for byte.
        const desk_settings started = start();
        EXPECT_EQ(started.created, settings.created);
        EXPECT_EQ(connect_books(vx::sqlca, started), connect_outcome::connect_failed);
        EXPECT_FALSE(vx::sqlca.connected());
        EXPECT_EQ(QFile::exists(database_file_name), file != nullptr);
        if (file) {
            EXPECT_EQ(bytes(database_file_name), QByteArray(file));
        }
    }
}

TEST_F(first_start, finds_the_books_in_the_folder_of_the_settings_whatever_its_name)
{
    // The quote and the space in the folder, and the quote in the user name, must pass unharmed
    // through the settings and the connect string.
    const QString elsewhere = folder.filePath("O'Brien 的账本");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    desk_settings settings = load_settings(settings_file_name).settings;
    settings.path = elsewhere;
    settings.connect = "DSN=vennox;UID=d'ba";
    ASSERT_TRUE(prepare_books(settings, settings_file_name));
    EXPECT_TRUE(QFile::exists(elsewhere + "/database.db"));
    EXPECT_FALSE(QFile::exists(database_file_name));
    EXPECT_EQ(connect_books(vx::sqlca, settings), connect_outcome::connected);
}

TEST_F(first_start, a_connect_that_names_no_registered_source_fails_and_still_removes_the_source)
{
    desk_settings settings = start();
    // The desk registers its source as vennox, so this name finds nothing. The temporary source
    // has to go on the failure path as well.
    settings.connect = "DSN=other";
    EXPECT_EQ(connect_books(vx::sqlca, settings), connect_outcome::connect_failed);
    EXPECT_FALSE(vx::data_source_file("vennox"));
}

} // namespace
} // namespace desk
