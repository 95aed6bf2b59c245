#pragma once

#include "app/charging/win_menzhenshoufei.h"
#include "charging_books.h"

/// A charging desk: the books with a book of numbers 00000001 to 00000100 received, an operator signed
/// in (the administrator unless a test signs in a cashier), and the charging window, opened by the test
/// as the cashier opens it. Keys go where the focus is, as a keyboard's would.
class charging_desk : public charging_books {
protected:
    charging_desk();
    ~charging_desk() override;

    /// Opens the charging window and waits until it is the active one.
    desk::win_menzhenshoufei& open_charging();
    desk::uo_shoufei& panel() { return charging_->uo; }

    /// What the header on screen holds in a column, as text.
    QString header(const char* column);
    /// What line `row` holds in a column, as text.
    QString line_item(int row, const char* column);
    /// The control and column that have the focus once the charging window is in front, as "fp 姓名",
    /// "sf 2 数量" or "jg".
    QString focus();

    /// Answers the payment dialog that the charge opens: types the amount received, Enter, Alt+Q.
    void expect_payment(const QString& due, const QString& received);
    /// Types the payer, then the lines as code and quantity, with Enter after each, as a cashier does.
    void fill_form(const QString& payer, std::initializer_list<std::pair<const char*, const char*>> lines);
    /// Charges with Alt+S, paying `received` against `due`.
    void charge(const QString& due, const QString& received = "100");
    /// The codes of the lines on screen.
    QStringList codes();
    /// Waits until a window of the desk is the one in front, where keys reach it.
    static void in_front(vx::window& shown);
    // Keys for the charging window, once it is in front again after a dialog.
    void type(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void alt(char letter);

private:
    desk::win_menzhenshoufei* charging_ = nullptr;
};
