#include "tests/e2e/desk_day.h"

#include <QDeadlineTimer>
#include <QSettings>
#include <QThread>

#include <iostream>

namespace vx::e2e {

namespace {

const QString frame_title = "HollinBrannock管理系统版本1.0";
const QString question_title = "提示";

// Where things are, in pixels of a window's client area. Where the desk's definitions give a place
// in layout units, it is worked out from them (32 units are 7 pixels across, 4 units 1 pixel down);
// the others were measured on the screen.

/// A row of the function list: below the banner (156 units) come the list's header with its page
/// button (104) and the rows (148 each); the names stand at x 137, 366 wide.
QPoint function_row(function place)
{
    return {(137 + 366 / 2) * 7 / 32, (156 + 104 + (place - 1) * 148 + 148 / 2) / 4};
}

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

} // namespace

void desk_day::SetUp()
{
    ASSERT_TRUE(screen_.ready()) << screen_.failure().toStdString();
    program_file_ = qEnvironmentVariable("VENNOX_PROGRAM");
    ASSERT_FALSE(program_file_.isEmpty()) << "VENNOX_PROGRAM names the program to drive";
    QDir here = QDir::current();
    QDir(here.filePath("desk")).removeRecursively();
    ASSERT_TRUE(here.mkpath("desk/screens"));
    folder = QDir(here.filePath("desk"));
}

void desk_day::TearDown()
{
    if (!HasFailure() || !hands_)
        return;
    const QString shot = folder.filePath("screens/failure.png");
    if (hands_->screenshot(shot))
        std::cout << "The screen at the failure: " << shot.toStdString() << "\n";
    if (program_)
        std::cout << program_->state().toStdString() << "\n";
}

void desk_day::first_start(const QString& organisation)
{
    program_ = std::make_unique<desk_program>(program_file_, folder.path(), screen_.environment());
    hands_ = std::make_unique<desktop>(screen_.environment(), [this] { return program_->running(); });
    ASSERT_FALSE(take("输入").isEmpty());
    paste(organisation);
    shot("first-start");
    press({"Return"});
    ASSERT_NO_FATAL_FAILURE(answer(question_title, {"y"}));
}

void desk_day::sign_in()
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
    frame_ = take(frame_title);
    ASSERT_FALSE(frame_.isEmpty());
    ASSERT_TRUE(hands_->wait_until_gone(login)) << why();
    ASSERT_TRUE(hands_->maximise(frame_)) << why();
    shot("main-frame");
}

void desk_day::register_book(const QString& first, const QString& last)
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
    ASSERT_TRUE(hands_->wait_until_gone(books)) << why();
}

void desk_day::add_charge_item(const QString& code, const QString& name, const QString& unit,
                               const QString& price)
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
    ASSERT_TRUE(hands_->wait_until_gone(items)) << why();
}

void desk_day::open_charging()
{
    ASSERT_NO_FATAL_FAILURE(choose_function(charging));
    ASSERT_TRUE(hands_->wait_for_colour(frame_, charging_label, charging_label_colour)) << why();
}

void desk_day::charge(const QString& payer, const QString& item, const QString& quantity,
                      const QString& received)
{
    // A new form starts in the payer's name; two Enters reach the first line's code, and one item
    // has that code, so Enter takes it and goes on to the quantity.
    paste(payer);
    press({"Return", "Return"});
    type(item);
    press({"Return"});
    type(quantity);
    press({"Return"});
    shot("charging");
    // The payment dialog has no title bar, so no title to find it by.
    const QStringList before = hands_->shown();
    press({"alt+s"});
    const window_id payment = hands_->wait_for_new(before);
    ASSERT_FALSE(payment.isEmpty()) << why();
    ASSERT_TRUE(hands_->activate(payment)) << why();
    type(received);
    press({"Return"});
    shot("payment");
    press({"alt+q"});
    ASSERT_TRUE(hands_->wait_until_gone(payment)) << why();
    receipt_pdf = wait_for_printout("票据");
    ASSERT_FALSE(receipt_pdf.isEmpty());
}

void desk_day::void_form()
{
    ASSERT_TRUE(hands_->activate(frame_)) << why();
    press({"alt+z"});
    ASSERT_NO_FATAL_FAILURE(answer(question_title, {"y"}));
    ASSERT_NO_FATAL_FAILURE(answer(question_title, {"y"}));
}

void desk_day::settle_the_day()
{
    ASSERT_NO_FATAL_FAILURE(choose_function(daily_settlement));
    ASSERT_NO_FATAL_FAILURE(answer(question_title, {"Return"})); // the first daily settlement
    ASSERT_NO_FATAL_FAILURE(answer(question_title, {"y"}));      // close the charging window
    ASSERT_TRUE(hands_->activate(frame_)) << why();
    click(frame_, start_time_field);
    type(started_.toString("yyyy-MM-dd HH:mm:ss"));
    press({"Tab"});
    type(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"));
    press({"Tab", "alt+j"});
    ASSERT_NO_FATAL_FAILURE(answer("结帐时间", {"alt+q"})); // the day proposed
    ASSERT_NO_FATAL_FAILURE(answer(question_title, {"y"})); // print the report
    settlement_pdf = wait_for_printout("结帐报表");
    ASSERT_FALSE(settlement_pdf.isEmpty());
    shot("daily-settlement");
}

void desk_day::exit_with_backup()
{
    ASSERT_NO_FATAL_FAILURE(choose_function(exit_system));
    ASSERT_NO_FATAL_FAILURE(answer(question_title, {"y"}));
    ASSERT_NO_FATAL_FAILURE(answer(question_title, {"Return"}));
    EXPECT_TRUE(program_->wait_for_end(30s)) << program_->state().toStdString();
}

QString desk_day::backup_folder() const
{
    const QStringList made = folder.entryList({QString(12, QChar('?'))}, QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(made.size(), 1) << made.join(' ').toStdString();
    return made.isEmpty() ? QString() : folder.filePath(made.front());
}

window_id desk_day::take(const QString& title)
{
    const window_id window = hands_->wait_for(title);
    EXPECT_FALSE(window.isEmpty()) << why();
    if (!window.isEmpty()) {
        EXPECT_TRUE(hands_->activate(window)) << why();
    }
    return window;
}

void desk_day::answer(const QString& title, const QStringList& keys)
{
    const window_id box = take(title);
    ASSERT_FALSE(box.isEmpty());
    ASSERT_TRUE(hands_->press(keys)) << why();
    ASSERT_TRUE(hands_->wait_until_gone(box)) << why();
}

void desk_day::choose_function(function place)
{
    ASSERT_TRUE(hands_->activate(frame_)) << why();
    click(frame_, function_row(place));
}

void desk_day::click(const window_id& window, QPoint at)
{
    ASSERT_TRUE(hands_->click(window, at)) << why();
}

void desk_day::press(const QStringList& keys)
{
    ASSERT_TRUE(hands_->press(keys)) << why();
}

void desk_day::type(const QString& text)
{
    ASSERT_TRUE(hands_->type(text)) << why();
}

void desk_day::paste(const QString& text)
{
    ASSERT_TRUE(hands_->paste(text)) << why();
}

void desk_day::shot(const QString& name)
{
    EXPECT_TRUE(hands_->screenshot(folder.filePath("screens/" + name + ".png"))) << why();
}

QString desk_day::wait_for_printout(const QString& document)
{
    const QDeadlineTimer deadline(desktop::default_wait);
    for (;;) {
        const QStringList made =
            QDir(folder.filePath("printouts")).entryList({document + "-*.pdf"}, QDir::Files);
        if (!made.isEmpty())
            return folder.filePath("printouts/" + made.front());
        if (deadline.hasExpired() || !program_->running()) {
            ADD_FAILURE() << "nothing of " << document.toStdString() << " was printed";
            return {};
        }
        QThread::msleep(50);
    }
}

std::string desk_day::why() const
{
    return hands_->last_failure().toStdString();
}

} // namespace vx::e2e
