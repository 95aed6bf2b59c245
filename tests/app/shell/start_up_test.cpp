// The desk's start as a new centre sees it: the organisation's name asked once, the sign-in, and
// books that are lost never replaced by empty ones.

#include "app/common/globals.h"
#include "app/common/password.h"
#include "app/shell/desk_settings.h"
#include "app/shell/vennox.h"
#include "furniture/wallpaper_file.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/dispatch.h"
#include "runtime/ui/window_registry.h"
#include "tests/app/support/shell_keyboard.h"
#include "tests/app/support/working_folder.h"
#include "tests/support/damaged_file.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace vx::test;

/// An empty working folder, as ./run gives a new desk.
class start_up : public testing::Test {
protected:
    /// Expects the input dialog for the name and answers it with `name`, or leaves it where empty.
    static void asked_for_name(const QString& name)
    {
        // Queued before the start, because the dialog opens while start() is running. By then this
        // function has returned, so the handler holds its own copy of the name; a reference would
        // dangle.
        expect_window("win_shuru", [name](vx::window& dialog) {
            take_keyboard(dialog);
            if (name.isEmpty()) {
                press_access_key('Q');
                return;
            }
            type(name);
            press(Qt::Key_Return);
        });
    }
    // Leaves the sign-in by Alt+T without an operator. A test queues it before run_start for each
    // start that gets as far as the sign-in.
    static void signs_in_no_one()
    {
        expect_window("win_denglu", [](vx::window& login) {
            take_keyboard(login);
            EXPECT_EQ(login.title(), "登录");
            press_access_key('T');
        });
    }
    bool run_start()
    {
        vennox program;
        const bool started = program.start();
        // The desk's connection is global and outlives `program`. Closing it here lets
        // stored_name, the file copies and the next start find the books without an open
        // connection from this run.
        vx::sqlca.disconnect();
        return started;
    }
    QString stored_name()
    {
        // Reads through a connection of its own, as run_start has closed the desk's. "(none)"
        // stands for a missing row, which tells a name never saved from one saved empty.
        vx::transaction books;
        EXPECT_TRUE(books.connect_to_file("database.db"));
        const vx::row_result row = books.select_row("SELECT 名称 FROM 信息 WHERE 项目 = '单位名称'");
        return row.found() ? row[0].text() : "(none)";
    }

    working_folder folder;
};

TEST_F(start_up, asks_for_the_name_until_it_is_confirmed_then_signs_in)
{
    // The expectations are queued in the order the start shows its windows. The first name is
    // typed with spaces around it and the box repeats them. Answer 2 turns the name down, so the
    // dialog comes again; answer 1 takes the second name, and that is the one stored.
    asked_for_name(" 仁和 ");
    expect_box("提示", "单位名称为: 仁和 ", 2);
    asked_for_name("仁和体检中心");
    expect_box("提示", "单位名称为:仁和体检中心", 1);
    signs_in_no_one();
    EXPECT_TRUE(run_start());
    EXPECT_EQ(stored_name(), "仁和体检中心");
    EXPECT_TRUE(vx::open_windows().empty()) << "leaving the sign-in ends the program";
    EXPECT_TRUE(QFile::exists(wallpaper_file_name));
    EXPECT_FALSE(desk::settings_in_use().created.isEmpty());

    // The second start knows the name.
    signs_in_no_one();
    EXPECT_TRUE(run_start());
    EXPECT_EQ(danweimingcheng, "仁和体检中心");
    EXPECT_EQ(QCoreApplication::applicationName(), "vennox");
}

TEST_F(start_up, a_name_not_given_ends_the_program_and_is_asked_again_next_time)
{
    asked_for_name("");
    // Leaving the name dialog is an ordinary end, so start() still answers true. The books exist
    // by now but hold no name, which is why the next start asks again. Other tests use this as the
    // shortest way to a folder a desk has already started in.
    EXPECT_TRUE(run_start());
    EXPECT_EQ(stored_name(), "(none)");
    EXPECT_TRUE(vx::open_windows().empty());

    asked_for_name("体检中心");
    expect_box("提示", "单位名称为:体检中心", 1);
    signs_in_no_one();
    EXPECT_TRUE(run_start());
    EXPECT_EQ(stored_name(), "体检中心");
}

TEST_F(start_up, books_that_are_gone_are_reported_and_not_made_again)
{
    asked_for_name("");
    EXPECT_TRUE(run_start());
    // The first start made this file although no name was given. Were it not there, the removal
    // would fail and the rest of the test would prove nothing.
    ASSERT_TRUE(QFile::remove("database.db"));

    expect_box("错误", "系统无法连接到Brannock系统数据库!");
    EXPECT_TRUE(run_start());
    EXPECT_FALSE(QFile::exists("database.db"));
    EXPECT_TRUE(vx::open_windows().empty());
}

// A kill in the middle of a printout, a settings file or a backup leaves its unfinished file; the next
// start removes it from each folder the desk writes into, and leaves every other file there.
TEST_F(start_up, removes_what_a_kill_left_half_written_in_the_desks_own_folders)
{
    asked_for_name("");
    EXPECT_TRUE(run_start());
    // Each of these has a six-letter part and then .partial after the full name of a finished
    // file, or the journal beside such a file. The names in `kept` miss by one feature each: no
    // ending at all, the six letters without .partial, or .partial without the six letters.
    const QStringList left = {"printouts/收费票据.pdf.qhzkaw.partial", "vennox.ini.bxnmep.partial",
                              "202612290800/database.db.tyrvoc.partial",
                              "202612290800/database.db.tyrvoc.partial-journal"};
    const QStringList kept = {"printouts/收费票据.pdf", "printouts/收费票据.pdf.qhzkaw", "说明.partial",
                              "202612290800/database.db"};
    for (const QString& name : left + kept) {
        // A name without a folder gives the path ".", for which mkpath succeeds as well, so one
        // loop serves both kinds of name.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(name).path()));
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }

    asked_for_name("");
    EXPECT_TRUE(run_start());
    for (const QString& name : left)
        EXPECT_FALSE(QFile::exists(name)) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(name)) << name.toStdString();
}

TEST_F(start_up, a_damaged_settings_file_stops_the_desk_and_is_left_as_it_is)
{
    // The books lie in another folder, which the lost path named.
    const QString books = folder.filePath("账本");
    ASSERT_TRUE(QDir().mkpath(books));
    QByteArray noise(4096, 0);
    // Gives the same bytes on every run: 13, 151, 38 and so on, all from 0 to 250. The sequence
    // therefore holds NULs and bytes above 127, which plain text would not.
    for (int at = 0; at < noise.size(); ++at)
        noise[at] = static_cast<char>((at * 7919 + 13) % 251);
    const QString unreadable = "系统无法读取设置文件" +
                               QDir::toNativeSeparators(folder.filePath("vennox.ini")) +
                               ",请检查该文件后再启动收费系统!";
    const QString no_database = "设置文件" + QDir::toNativeSeparators(folder.filePath("vennox.ini")) +
                                "中没有数据库的设置,请检查该文件后再启动收费系统!";
    struct damaged {
        const char* what;
        QByteArray content;
        QString notice;
    };
    // The NUL case passes its length, 27, because a QByteArray made from a bare literal would end
    // at the NUL, after "/srv". The empty file can be read, so its notice is the one about the
    // missing database setting.
    const damaged cases[] = {
        {"random bytes", noise, unreadable},
        {"a NUL in the text", QByteArray("[database]\npath=/srv\0books\n", 27), unreadable},
        {"no [database] section", "[operators]\ninitial_password=123456\n", no_database},
        {"empty", "", no_database},
    };
    for (const auto& [what, content, notice] : cases) {
        SCOPED_TRACE(what);
        {
            // The inner block closes the file, so its content is on disk before the start reads
            // it.
            QFile writing("vennox.ini");
            ASSERT_TRUE(writing.open(QIODevice::WriteOnly));
            ASSERT_EQ(writing.write(content), content.size());
        }
        expect_box("错误", notice);
        EXPECT_TRUE(run_start());
        EXPECT_TRUE(vx::open_windows().empty());
        QFile reading("vennox.ini");
        ASSERT_TRUE(reading.open(QIODevice::ReadOnly));
        EXPECT_EQ(reading.readAll(), content);
        // Comparing the whole listing catches new books, or any other file the start might have
        // put beside the settings. The folder 账本 is checked for the same reason: nothing may be
        // made there either.
        EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{"vennox.ini", "账本"}));
        EXPECT_TRUE(QDir(books).isEmpty());
    }

    // A folder in the file's place cannot be read either.
    ASSERT_TRUE(QFile::remove("vennox.ini"));
    // A folder cannot be opened as a file, so the notice is the one for unreadable content, and
    // the folder must still be there afterwards.
    ASSERT_TRUE(QDir().mkdir("vennox.ini"));
    expect_box("错误", unreadable);
    EXPECT_TRUE(run_start());
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"vennox.ini", "账本"}));
}

TEST_F(start_up, damaged_books_are_said_once_the_sign_in_shows_with_the_newest_backup)
{
    asked_for_name("体检中心");
    expect_box("提示", "单位名称为:体检中心", 1);
    signs_in_no_one();
    EXPECT_TRUE(run_start());
    // Two backups, and a folder of the minute that holds none.
    for (const char* minute : {"202612271000", "202612280800"}) {
        ASSERT_TRUE(QDir().mkdir(minute));
        // The copies are made before the damage below, so the backups keep the table that the
        // books lose.
        ASSERT_TRUE(QFile::copy("database.db", QString(minute) + "/database.db"));
    }
    // The latest name of the three, but without a database.db in it. The notice must pass over it
    // and name 202612280800.
    ASSERT_TRUE(QDir().mkdir("202612290000"));
    zero_root_page("database.db", "科室信息");

    const QString books = QDir::toNativeSeparators(folder.filePath("database.db"));
    const auto notice_before_sign_in = [](const QString& notice) {
        bool told = false;
        expect_window("win_denglu", [&](vx::window& login) {
            // Queued only once the sign-in is open, since the notice belongs after it. `told` and
            // `notice` are captured by reference, which holds because start() returns before this
            // lambda does.
            expect_box("错误", notice, [&] {
                told = true;
                press(Qt::Key_Return);
            });
            // The check may still be running when the sign-in shows. Waiting here keeps events
            // going until its box has come and been answered; only then is the sign-in left.
            EXPECT_TRUE(QTest::qWaitFor([&] { return told; }, 30'000)) << "the check said nothing";
            take_keyboard(login);
            press_access_key('T');
        });
        vennox program;
        EXPECT_TRUE(program.start());
        vx::sqlca.disconnect();
        EXPECT_TRUE(told);
    };
    notice_before_sign_in("系统发现数据库文件" + books + "已经损坏,请停止收费,用最近的备份" +
                          QDir::toNativeSeparators(folder.filePath("202612280800")) + "恢复数据库!");

    // The books stay damaged while all the backup folders go, so only the advice in the notice
    // changes.
    for (const char* minute : {"202612271000", "202612280800", "202612290000"})
        ASSERT_TRUE(QDir(minute).removeRecursively());
    notice_before_sign_in("系统发现数据库文件" + books +
                          "已经损坏,而且没有备份,请停止收费并与系统管理员联系!");
}

TEST_F(start_up, drops_the_first_password_once_the_sign_in_shows_where_01_does_not_have_it)
{
    asked_for_name("体检中心");
    expect_box("提示", "单位名称为:体检中心", 1);
    signs_in_no_one();
    EXPECT_TRUE(run_start());
    const auto holds_the_first_password = [] {
        QFile reading("vennox.ini");
        EXPECT_TRUE(reading.open(QIODevice::ReadOnly));
        return reading.readAll().contains("first_administrator_password=");
    };
    ASSERT_TRUE(holds_the_first_password());
    {
        // The password is changed straight in the books, past the window that changes passwords,
        // so the settings still hold the first one and only the next start can find that 01 has
        // left it.
        vx::transaction books;
        ASSERT_TRUE(books.connect_to_file("database.db"));
        ASSERT_TRUE(
            books.execute("UPDATE 操作人员 SET 口令 = ? WHERE 编号 = '01'", {*desk::hash_password("975310")})
                .ok());
        ASSERT_TRUE(books.commit());
    }
    const auto start_drops_it = [&] {
        expect_window("win_denglu", [&](vx::window& login) {
            // The line goes some time after the sign-in opens, so the handler waits for it before
            // leaving. The file is read afresh at each look.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !holds_the_first_password(); }, 30'000));
            take_keyboard(login);
            press_access_key('T');
        });
        EXPECT_TRUE(run_start());
        EXPECT_FALSE(holds_the_first_password());
        EXPECT_TRUE(desk::settings_in_use().first_administrator_password.isEmpty());
    };
    start_drops_it();

    // Books found where the settings were lost: the password drawn for them signs no one in either.
    ASSERT_TRUE(QFile::remove("vennox.ini"));
    // The books still hold the hash of 975310, so a newly drawn password cannot be 01's and must
    // go the same way.
    start_drops_it();
}

TEST_F(start_up, a_run_time_error_before_the_frame_ends_the_program_after_its_message)
{
    asked_for_name("体检中心");
    expect_box("提示", "单位名称为:体检中心", 1);
    expect_window("win_denglu", [](vx::window&) {
        expect_box("错误", "Brannock系统出现不可遇见的错误,将退出收费系统!");
        // dispatch catches the exception, shows the message and answers false. The box is queued
        // first because it appears during this call. The handler never leaves the sign-in itself,
        // so the empty window list below shows that the error closed it.
        EXPECT_FALSE(vx::dispatch([] { throw std::runtime_error("in the sign-in"); }));
    });
    run_start();
    EXPECT_TRUE(vx::open_windows().empty());
}

} // namespace
