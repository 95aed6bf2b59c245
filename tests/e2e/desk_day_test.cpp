// A day at the desk with the real program, from an empty folder to the backup at the end, and the
// books, the printouts and the backup read from outside afterwards.

#include "runtime/sql/transaction.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/desk_program.h"
#include "tests/e2e/desktop.h"
#include "tests/e2e/x_session.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace vx::e2e {
namespace {

const QString organisation = "康宁体检中心";
const QString frame_title = "HollinBrannock管理系统版本1.0";
const QString question_title = "提示";

// Where things are, in pixels of a window's client area. Where the desk's definitions give a place
// in layout units, it is worked out from them (32 units are 7 pixels across, 4 units 1 pixel down);
// the others were measured on the screen.

/// A row of the function list (1 前台收费 … 12 退出系统): below the banner (156 units) come the
/// list's header with its page button (104) and the rows (148 each); the names stand at x 137,
/// 366 wide.
QPoint function_row(int place)
{
    return {(137 + 366 / 2) * 7 / 32, (156 + 104 + (place - 1) * 148 + 148 / 2) / 4};
}
enum function : int {
    charging = 1,
    daily_settlement = 3,
    invoice_books = 7,
    charge_items = 8,
    exit_system = 12
};

/// The centre of a button of 347 × 108 units at x, y.
QPoint button_at(int x, int y)
{
    return {(x + 347 / 2) * 7 / 32, (y + 108 / 2) / 4};
}

/// 领取发票: the cell 起始编号 of the first row.
const QPoint first_number_cell{205, 36};
/// 收费项目: the buttons at y 1192, and the code of the first row (x 9, 352 wide; header and
/// rows 92 high).
const QPoint add_item = button_at(18, 1192);
const QPoint save_items = button_at(768, 1192);
const QPoint leave_items = button_at(1893, 1192);
const QPoint first_item_code{(9 + 352 / 2) * 7 / 32, (92 + 92 / 2) / 4};
/// The charging sheet in the maximised frame: the dark blue of its label 流水编号, which shows once
/// the sheet is there.
const QPoint charging_label{135, 81};
const QString charging_label_colour = "#000080";
/// The daily settlement sheet: its start time.
const QPoint start_time_field{251, 84};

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

    std::string why() const { return hands->last_failure().toStdString(); }

    /// Waits for the window and gives it the keyboard.
    window_id take(const QString& title)
    {
        const window_id window = hands->wait_for(title);
        EXPECT_FALSE(window.isEmpty()) << why();
        if (!window.isEmpty()) {
            EXPECT_TRUE(hands->activate(window)) << why();
        }
        return window;
    }

    /// Answers the window of that title, a message box or a dialog, with the keys, and waits until it
    /// has gone.
    void answer(const QString& title, const QStringList& keys)
    {
        const window_id box = take(title);
        ASSERT_FALSE(box.isEmpty());
        ASSERT_TRUE(hands->press(keys)) << why();
        ASSERT_TRUE(hands->wait_until_gone(box)) << why();
    }

    void click(const window_id& window, QPoint at) { ASSERT_TRUE(hands->click(window, at)) << why(); }
    void press(const QStringList& keys) { ASSERT_TRUE(hands->press(keys)) << why(); }
    void type(const QString& text) { ASSERT_TRUE(hands->type(text)) << why(); }
    void paste(const QString& text) { ASSERT_TRUE(hands->paste(text)) << why(); }
    void shot(const QString& name)
    {
        EXPECT_TRUE(hands->screenshot(folder.filePath("screens/" + name + ".png")));
    }

    /// Waits until printouts/ holds a PDF whose name starts so, and gives its path.
    QString wait_for_printout(const QString& document)
    {
        const QDeadlineTimer deadline(desktop::default_wait);
        for (;;) {
            const QStringList made =
                QDir(folder.filePath("printouts")).entryList({document + "-*.pdf"}, QDir::Files);
            if (!made.isEmpty())
                return folder.filePath("printouts/" + made.front());
            if (deadline.hasExpired() || !program->running()) {
                ADD_FAILURE() << "nothing of " << document.toStdString() << " was printed";
                return {};
            }
            QThread::msleep(50);
        }
    }

    /// The first start asks for the organisation's name once, and asks to confirm it.
    void first_start()
    {
        start_program();
        ASSERT_FALSE(take("输入").isEmpty());
        paste(organisation);
        shot("first-start");
        press({"Return"});
        ASSERT_NO_FATAL_FAILURE(answer(question_title, {"y"}));
    }

    /// The administrator 01, the only operator of new books, with the password of the settings;
    /// then the frame is maximised, as a desk works with it.
    void sign_in()
    {
        const QString password = QSettings(folder.filePath("vennox.ini"), QSettings::IniFormat)
                                     .value("operators/first_administrator_password")
                                     .toString();
        ASSERT_FALSE(password.isEmpty()) << "the first start writes the administrator's password";
        const window_id login = take("登录");
        ASSERT_FALSE(login.isEmpty());
        // Down picks the first operator; Enter moves on as Tab does, and presses the confirm button.
        press({"Down", "Return"});
        type(password);
        shot("sign-in");
        press({"Return", "Return"});
        frame = take(frame_title);
        ASSERT_FALSE(frame.isEmpty());
        ASSERT_TRUE(hands->wait_until_gone(login)) << why();
        ASSERT_TRUE(hands->maximise(frame)) << why();
        shot("main-frame");
    }

    void choose_function(function place)
    {
        ASSERT_TRUE(hands->activate(frame)) << why();
        click(frame, function_row(place));
    }

    /// 领取发票: a new book of invoice numbers, saved, and the window left.
    void register_book(const QString& first, const QString& last)
    {
        ASSERT_NO_FATAL_FAILURE(choose_function(invoice_books));
        const window_id books = take("领取发票");
        ASSERT_FALSE(books.isEmpty());
        press({"alt+z"});
        click(books, first_number_cell);
        type(first);
        press({"Tab"});
        type(last);
        shot("invoice-books");
        press({"alt+b", "alt+t"});
        ASSERT_TRUE(hands->wait_until_gone(books)) << why();
    }

    /// 收费项目: one charge item, saved, and the window left.
    void add_charge_item(const QString& code, const QString& name, const QString& unit, const QString& price)
    {
        ASSERT_NO_FATAL_FAILURE(choose_function(charge_items));
        const window_id items = take("收费项目");
        ASSERT_FALSE(items.isEmpty());
        click(items, add_item);
        click(items, first_item_code);
        type(code);
        press({"Tab"});
        paste(name);
        press({"Tab"});
        paste(unit);
        press({"Tab"});
        type(price);
        click(items, save_items);
        shot("charge-items");
        click(items, leave_items);
        ASSERT_TRUE(hands->wait_until_gone(items)) << why();
    }

    void open_charging()
    {
        ASSERT_NO_FATAL_FAILURE(choose_function(charging));
        ASSERT_TRUE(hands->wait_for_colour(frame, charging_label, charging_label_colour)) << why();
    }

    /// One receipt at the keyboard alone, as a cashier types it: the payer, one item found by its
    /// pinyin code, a quantity, the money received; the receipt is stored and printed.
    void charge(const QString& payer, const QString& item, const QString& quantity, const QString& received)
    {
        // A new form starts in the payer's name; two Enters reach the first line's code, and one
        // item has that code, so Enter takes it and goes on to the quantity.
        paste(payer);
        press({"Return", "Return"});
        type(item);
        press({"Return"});
        type(quantity);
        press({"Return"});
        shot("charging");
        // The payment dialog has no title bar, so no title to find it by.
        const QStringList before = hands->shown();
        press({"alt+s"});
        const window_id payment = hands->wait_for_new(before);
        ASSERT_FALSE(payment.isEmpty()) << why();
        ASSERT_TRUE(hands->activate(payment)) << why();
        type(received);
        press({"Return"});
        shot("payment");
        press({"alt+q"});
        ASSERT_TRUE(hands->wait_until_gone(payment)) << why();
        receipt_pdf = wait_for_printout("票据");
        ASSERT_FALSE(receipt_pdf.isEmpty());
    }

    /// The form in use is voided: it was never charged, so the desk asks twice.
    void void_form()
    {
        ASSERT_TRUE(hands->activate(frame)) << why();
        press({"alt+z"});
        ASSERT_NO_FATAL_FAILURE(answer(question_title, {"y"}));
        ASSERT_NO_FATAL_FAILURE(answer(question_title, {"y"}));
    }

    /// 每日结帐 from the start of the test to now: the first settlement asks for the period by hand,
    /// the charging sheet is closed, the day is asked, and the report printed.
    void settle_the_day()
    {
        ASSERT_NO_FATAL_FAILURE(choose_function(daily_settlement));
        ASSERT_NO_FATAL_FAILURE(answer(question_title, {"Return"})); // the first daily settlement
        ASSERT_NO_FATAL_FAILURE(answer(question_title, {"y"}));      // close the charging window
        ASSERT_TRUE(hands->activate(frame)) << why();
        click(frame, start_time_field);
        type(started.toString("yyyy-MM-dd HH:mm:ss"));
        press({"Tab"});
        type(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"));
        press({"Tab", "alt+j"});
        ASSERT_NO_FATAL_FAILURE(answer("结帐时间", {"alt+q"})); // the day proposed
        ASSERT_NO_FATAL_FAILURE(answer(question_title, {"y"})); // print the report
        settlement_pdf = wait_for_printout("结帐报表");
        ASSERT_FALSE(settlement_pdf.isEmpty());
        shot("daily-settlement");
    }

    /// 退出系统 asks whether to back the books up; yes, and the program ends after the notice.
    void exit_with_backup()
    {
        ASSERT_NO_FATAL_FAILURE(choose_function(exit_system));
        ASSERT_NO_FATAL_FAILURE(answer(question_title, {"y"}));
        ASSERT_NO_FATAL_FAILURE(answer(question_title, {"Return"}));
        EXPECT_TRUE(program->wait_for_end(30s)) << program->state().toStdString();
    }

    /// The one backup folder, named after the minute it was made.
    QString backup_folder() const
    {
        const QStringList made =
            folder.entryList({QString(12, QChar('?'))}, QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_EQ(made.size(), 1) << made.join(' ').toStdString();
        return made.isEmpty() ? QString() : folder.filePath(made.front());
    }

    /// The text of a PDF, and its count of pages.
    QString pdf_text(const QString& file) const
    {
        const tool_result text =
            run_tool("pdftotext", {"-layout", file, "-"}, QProcessEnvironment::systemEnvironment());
        EXPECT_EQ(text.exit_code, 0) << text.output.toStdString();
        return text.output;
    }
    int pdf_pages(const QString& file) const
    {
        const tool_result info = run_tool("pdfinfo", {file}, QProcessEnvironment::systemEnvironment());
        for (const QString& line : info.output.split('\n'))
            if (line.startsWith("Pages:"))
                return line.mid(6).trimmed().toInt();
        return 0;
    }

    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    x_session screen;
    QString program_file;
    QDir folder;
    std::unique_ptr<desk_program> program;
    std::unique_ptr<desktop> hands;
    window_id frame;
    QString receipt_pdf;
    QString settlement_pdf;
};

/// A set of books as any SQL tool reads it.
class books_on_disk {
public:
    explicit books_on_disk(const QString& file)
    {
        EXPECT_TRUE(books_.connect_to_file(file)) << file.toStdString();
    }
    ~books_on_disk() { books_.disconnect(); }

    /// The first row's columns, joined by "|".
    QString row(const QString& sql)
    {
        const row_result found = books_.select_row(sql);
        EXPECT_TRUE(found.found()) << sql.toStdString();
        QStringList texts;
        for (const value& column : found.columns)
            texts.append(column.text());
        return texts.join('|');
    }

private:
    transaction books_;
};

TEST_F(desk_day, from_an_empty_folder_to_the_backup)
{
    ASSERT_NO_FATAL_FAILURE(first_start());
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
