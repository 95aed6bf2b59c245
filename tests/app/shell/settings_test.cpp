/*
 * Follows the settings file through its life: a first start without a file, a save and reload, a
 * file written by hand, a save on a full disk, and a file that lacks a value. Each test works in
 * its own temporary folder and looks at both the loaded settings and the text or permissions on
 * disk, because loading can itself change the file.
 */
#include "app/shell/desk_settings.h"
#include "tests/support/small_disk.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace desk {
namespace {

class settings_test : public testing::Test {
protected:
    // Only builds the path; the file exists once a test or save_settings writes it.
    QString file() const { return folder.filePath(settings_file_name); }
    QString text() const
    {
        QFile reading(file());
        EXPECT_TRUE(reading.open(QIODevice::ReadOnly));
        return QString::fromUtf8(reading.readAll());
    }

    QTemporaryDir folder;
};

// Used as a mask on a file's permissions: an empty result means that neither the group nor others
// may read or write it.
constexpr QFileDevice::Permissions others =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

TEST_F(settings_test, first_start_draws_two_different_passwords_that_only_the_owner_can_read)
{
    // With no file to read, the answer is none, but the settings still come filled with two drawn
    // passwords and a default connect string.
    const auto [found, settings] = load_settings(file());
    EXPECT_EQ(found, settings_found::none);
    const QRegularExpression six_digits("^[0-9]{6}$");
    EXPECT_TRUE(six_digits.match(settings.initial_password).hasMatch())
        << settings.initial_password.toStdString();
    EXPECT_TRUE(six_digits.match(settings.first_administrator_password).hasMatch());
    EXPECT_NE(settings.initial_password, settings.first_administrator_password);
    EXPECT_EQ(settings.connect, "DSN=vennox");
    EXPECT_TRUE(settings.created.isEmpty());
    // The file comes with the first books, not before.
    EXPECT_FALSE(QFile::exists(file()));

    ASSERT_TRUE(save_settings(file(), settings));
    EXPECT_EQ(QFile::permissions(file()) & others, QFileDevice::Permissions());
    EXPECT_TRUE(text().contains("first_administrator_password=" + settings.first_administrator_password));
    // The reload has to give the same two passwords; drawing them afresh would make the ones
    // already saved useless.
    const auto again = load_settings(file());
    EXPECT_EQ(again.found, settings_found::read);
    EXPECT_EQ(again.settings.initial_password, settings.initial_password);
    EXPECT_EQ(again.settings.first_administrator_password, settings.first_administrator_password);
}

TEST_F(settings_test, reads_what_an_installer_wrote_and_closes_the_file_to_others)
{
    {
        // The block closes the file on leaving, so that everything written is on disk before
        // load_settings reads it.
        QFile writing(file());
        ASSERT_TRUE(writing.open(QIODevice::WriteOnly));
        // As a Windows editor saves it: a byte-order mark, and a CR before each line feed.
        writing.write("\xEF\xBB\xBF[Database]\r\n"
                      "; written by hand\r\n"
                      "path = /srv/books = old\r\n"
                      "connect=DSN=vennox;UID=dba\r\n"
                      "credential=12345678abcd\r\n"
                      "created=2026-01-02 03:04:05\r\n"
                      "[operators]\r\n"
                      "initial_password=222222\r\n");
    }
    // Opened to group and others on purpose, so that the permission check at the end proves that
    // loading took those rights away.
    ASSERT_TRUE(QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const auto [found, settings] = load_settings(file());
    ASSERT_EQ(found, settings_found::read);
    // Only the first equals sign parts key from value, and the blanks around it are dropped: "path
    // = /srv/books = old" gives "/srv/books = old". The path also shows that the section is found
    // as [Database], behind the byte-order mark, and that no CR stays on the value.
    EXPECT_EQ(settings.path, "/srv/books = old");
    EXPECT_EQ(settings.connect, "DSN=vennox;UID=dba");
    EXPECT_EQ(settings.credential, "12345678abcd");
    EXPECT_EQ(settings.created, "2026-01-02 03:04:05");
    EXPECT_EQ(settings.initial_password, "222222");
    // Books are there: no administrator's password is drawn for them.
    EXPECT_TRUE(settings.first_administrator_password.isEmpty());
    EXPECT_FALSE(text().contains("first_administrator_password="));
    EXPECT_EQ(QFile::permissions(file()) & others, QFileDevice::Permissions());
}

// A start that meets a full disk keeps the settings it found, whole, and leaves nothing beside them.
TEST_F(settings_test, a_save_that_the_disk_cannot_hold_leaves_the_settings_as_they_were)
{
    // A separate small disk can be filled up without touching the one the other tests use.
    vx::test::small_disk disk(folder.filePath("disk"), 16);
    if (!disk.mounted())
        GTEST_SKIP() << "this system lets the test mount no disk of its own";
    const QString on_disk = disk.path() + '/' + settings_file_name;
    desk_settings settings{.path = "/srv/books"};
    ASSERT_TRUE(save_settings(on_disk, settings));
    QFile before(on_disk);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray kept = before.readAll();

    // The first save had room; from here on the disk has none, so the second save must fail before
    // it harms the file in place.
    disk.leave_free(0);
    settings.path = "/srv/other books";
    EXPECT_FALSE(save_settings(on_disk, settings));
    QFile after(on_disk);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), kept);
    // Any helper file left by the failed save would show up in this list.
    EXPECT_EQ(disk.files(), QStringList{settings_file_name});
}

TEST_F(settings_test, a_missing_initial_password_is_drawn_and_kept)
{
    {
        QFile writing(file());
        ASSERT_TRUE(writing.open(QIODevice::WriteOnly));
        writing.write("[database]\npath=/srv/books\n");
    }
    const auto [found, settings] = load_settings(file());
    ASSERT_EQ(found, settings_found::read);
    EXPECT_EQ(settings.initial_password.size(), 6);
    // The drawn password must be in the file after the load alone, with no call to save_settings;
    // otherwise the next start would draw another one. The path that was there has to survive the
    // rewrite.
    EXPECT_TRUE(text().contains("initial_password=" + settings.initial_password));
    EXPECT_TRUE(text().contains("path=/srv/books"));
}

} // namespace
} // namespace desk
