#pragma once

#include "tests/e2e/desk_program.h"
#include "tests/e2e/desktop.h"
#include "tests/e2e/x_session.h"

#include <QDateTime>
#include <QDir>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vx::e2e {

/// The places of the function list, by their rows.
enum function : int {
    charging = 1,
    daily_settlement = 3,
    invoice_books = 7,
    charge_items = 8,
    exit_system = 12,
};

/// A person at the real desk, in the folder desk/ of the test's working folder, which each run
/// empties first; its screenshots go to desk/screens/, and at a failure the screen as it was to
/// desk/screens/failure.png. Each step is a day's task done with the keyboard and the mouse, and
/// fails the test where the desk does not answer as it should.
class desk_day : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The first start asks for the organisation's name once, and asks to confirm it.
    void first_start(const QString& organisation);
    /// The administrator 01, the only operator of new books, with the password of the settings;
    /// then the frame is maximised, as a desk works with it.
    void sign_in();
    /// 领取发票: a new book of invoice numbers, saved, and the window left.
    void register_book(const QString& first, const QString& last);
    /// 收费项目: one charge item, saved, and the window left.
    void add_charge_item(const QString& code, const QString& name, const QString& unit, const QString& price);
    void open_charging();
    /// One receipt at the keyboard alone, as a cashier types it: the payer, one item found by its
    /// pinyin code, a quantity, the money received; the receipt is stored and printed.
    void charge(const QString& payer, const QString& item, const QString& quantity, const QString& received);
    /// The form in use is voided: it was never charged, so the desk asks twice.
    void void_form();
    /// 每日结帐 from the start of the test to now: the first settlement asks for the period by hand,
    /// the charging sheet is closed, the day is asked, and the report printed.
    void settle_the_day();
    /// 退出系统 asks whether to back the books up; yes, and the program ends after the notice.
    void exit_with_backup();

    /// The one backup folder, named after the minute it was made.
    QString backup_folder() const;

    QDir folder;
    QString receipt_pdf;    ///< what the charge printed
    QString settlement_pdf; ///< what the settlement printed

private:
    /// Waits for the window and gives it the keyboard.
    window_id take(const QString& title);
    /// Answers the window of that title, a message box or a dialog, with the keys, and waits until it
    /// has gone.
    void answer(const QString& title, const QStringList& keys);
    void choose_function(function place);
    void click(const window_id& window, QPoint at);
    void press(const QStringList& keys);
    void type(const QString& text);
    void paste(const QString& text);
    void shot(const QString& name);
    /// Waits until printouts/ holds a PDF whose name starts so, and gives its path.
    QString wait_for_printout(const QString& document);
    std::string why() const;

    const QDateTime started_ = QDateTime::currentDateTime().addSecs(-1);
    x_session screen_;
    QString program_file_;
    std::unique_ptr<desk_program> program_;
    std::unique_ptr<desktop> hands_;
    window_id frame_;
};

} // namespace vx::e2e
