// A day at the desk with the real program, from an empty folder to the backup at the end, and the
// books, the printouts and the backup read from outside afterwards.

#include "runtime/sql/transaction.h"
#include "tests/e2e/desk_program.h"
#include "tests/e2e/desktop.h"
#include "tests/e2e/x_session.h"

#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace vx::e2e {
namespace {

const QString organisation = "康宁体检中心";
const QString frame_title = "HollinBrannock管理系统版本1.0";

/// The centre of a row of the function list, by its place in the list (1 前台收费 … 12 退出系统),
/// in pixels of the main frame's client area: below the banner (156 units, 4 to the pixel down) come
/// the list's header with its page button (104 units) and the rows (148 units each); the names stand
/// at x 137, 366 units wide (32 units to 7 pixels across).
QPoint function_row(int place)
{
    return {(137 + 366 / 2) * 7 / 32, (156 + 104 + (place - 1) * 148 + 148 / 2) / 4};
}
constexpr int exit_row = 12;

class desk_day : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screen.ready()) << screen.failure().toStdString();
        program_file = qEnvironmentVariable("VENNOX_PROGRAM");
        ASSERT_FALSE(program_file.isEmpty()) << "VENNOX_PROGRAM names the program to drive";
        QDir here = QDir::current();
        QDir(here.filePath("desk")).removeRecursively();
        ASSERT_TRUE(here.mkpath("desk/screens"));
        folder = QDir(here.filePath("desk"));
    }

    void TearDown() override
    {
        if (!HasFailure() || !hands)
            return;
        const QString shot = folder.filePath("screens/failure.png");
        if (hands->screenshot(shot))
            std::cout << "The screen at the failure: " << shot.toStdString() << "\n";
        if (program)
            std::cout << program->state().toStdString() << "\n";
    }

    void start_program()
    {
        program = std::make_unique<desk_program>(program_file, folder.path(), screen.environment());
        hands = std::make_unique<desktop>(screen.environment(), [this] { return program->running(); });
    }

    /// Waits for the window and gives it the keyboard.
    window_id take(const QString& title)
    {
        const window_id window = hands->wait_for(title);
        EXPECT_FALSE(window.isEmpty()) << hands->last_failure().toStdString();
        if (!window.isEmpty()) {
            EXPECT_TRUE(hands->activate(window)) << hands->last_failure().toStdString();
        }
        return window;
    }

    /// Answers the message box of that title with the keys, and waits until it has gone.
    void answer(const QString& title, const QStringList& keys)
    {
        const window_id box = take(title);
        ASSERT_FALSE(box.isEmpty());
        ASSERT_TRUE(hands->press(keys)) << hands->last_failure().toStdString();
        ASSERT_TRUE(hands->wait_until_gone(box, title)) << hands->last_failure().toStdString();
    }

    void shot(const QString& name)
    {
        EXPECT_TRUE(hands->screenshot(folder.filePath("screens/" + name + ".png")));
    }

    /// The first start asks for the organisation's name once, and asks to confirm it.
    void first_start()
    {
        start_program();
        ASSERT_FALSE(take("输入").isEmpty());
        ASSERT_TRUE(hands->paste(organisation)) << hands->last_failure().toStdString();
        shot("first-start");
        ASSERT_TRUE(hands->press({"Return"}));
        ASSERT_NO_FATAL_FAILURE(answer("提示", {"y"}));
    }

    /// The administrator 01, the only operator of new books, with the password of the settings.
    void sign_in()
    {
        const QString password = QSettings(folder.filePath("vennox.ini"), QSettings::IniFormat)
                                     .value("operators/first_administrator_password")
                                     .toString();
        ASSERT_FALSE(password.isEmpty()) << "the first start writes the administrator's password";
        const window_id login = take("登录");
        ASSERT_FALSE(login.isEmpty());
        // Down picks the first operator; Enter moves on as Tab does, and presses the confirm button.
        ASSERT_TRUE(hands->press({"Down", "Return"}));
        ASSERT_TRUE(hands->type(password));
        shot("sign-in");
        ASSERT_TRUE(hands->press({"Return", "Return"}));
        frame = take(frame_title);
        ASSERT_FALSE(frame.isEmpty());
        ASSERT_TRUE(hands->wait_until_gone(login, "登录")) << hands->last_failure().toStdString();
        shot("main-frame");
    }

    void choose_function(int place)
    {
        ASSERT_TRUE(hands->activate(frame)) << hands->last_failure().toStdString();
        ASSERT_TRUE(hands->click(frame, function_row(place))) << hands->last_failure().toStdString();
    }

    /// 退出系统 asks whether to back the books up; yes, and the program ends after the notice.
    void exit_with_backup()
    {
        ASSERT_NO_FATAL_FAILURE(choose_function(exit_row));
        ASSERT_NO_FATAL_FAILURE(answer("提示", {"y"}));
        ASSERT_NO_FATAL_FAILURE(answer("提示", {"Return"}));
        EXPECT_TRUE(program->wait_for_end(30s)) << program->state().toStdString();
    }

    /// The one backup folder, named after the minute it was made.
    QString backup_folder() const
    {
        const QStringList made =
            folder.entryList({"[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]"}, QDir::Dirs);
        EXPECT_EQ(made.size(), 1) << made.join(' ').toStdString();
        return made.isEmpty() ? QString() : folder.filePath(made.front());
    }

    x_session screen;
    QString program_file;
    QDir folder;
    std::unique_ptr<desk_program> program;
    std::unique_ptr<desktop> hands;
    window_id frame;
};

/// What a set of books holds, read as any SQL tool would.
class books_on_disk {
public:
    explicit books_on_disk(const QString& file)
    {
        EXPECT_TRUE(books_.connect_to_file(file)) << file.toStdString();
    }
    ~books_on_disk() { books_.disconnect(); }

    QString text(const QString& sql)
    {
        const row_result row = books_.select_row(sql);
        EXPECT_TRUE(row.found()) << sql.toStdString();
        return row[0].text();
    }

private:
    transaction books_;
};

TEST_F(desk_day, from_an_empty_folder_to_the_backup)
{
    ASSERT_NO_FATAL_FAILURE(first_start());
    ASSERT_NO_FATAL_FAILURE(sign_in());
    ASSERT_NO_FATAL_FAILURE(exit_with_backup());

    books_on_disk books(folder.filePath("database.db"));
    EXPECT_EQ(books.text("SELECT 名称 FROM 信息 WHERE 项目 = '单位名称'"), organisation);
    EXPECT_TRUE(books.text("SELECT 口令 FROM 操作人员 WHERE 编号 = '01'").startsWith("$argon2id$"))
        << "no password is kept in the clear";

    const QString backup = backup_folder();
    ASSERT_FALSE(backup.isEmpty());
    books_on_disk copy(QDir(backup).filePath("database.db"));
    EXPECT_EQ(copy.text("SELECT 名称 FROM 信息 WHERE 项目 = '单位名称'"), organisation);
}

} // namespace
} // namespace vx::e2e
