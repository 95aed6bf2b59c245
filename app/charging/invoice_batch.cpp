/*
 * Hands out invoice numbers from the book in use and moves that book on. take_form_number chooses
 * a number and commits what that took, while baocunpiaohao advances the book within the caller's
 * transaction once a form is stored. Both step and close a book through advance. Choosing does not
 * consume a number: it stays the book's current one until advance moves on.
 */
#include "app/charging/invoice_batch.h"

#include "app/charging/changed_one.h"
#include "app/charging/charging_notices.h"
#include "app/charging/invoice_number.h"

namespace desk {

namespace {

// The columns are read by position below: 0 is the current number, 1 the first and 2 the last.
const QString in_use = "select 当前票号, 起始编号, 截止编号 from 发票使用情况 where 状态 = '使用中'";
const QString set_current = "update 发票使用情况 set 当前票号 = ?1 where 状态 = '使用中'";

const notice unwritable{"错误", book_unwritable, true};
const notice unreadable{"错误", "系统在读取您的发票使用情况时出现错误!", true};

// The book in use after `current` was consumed: the next number, or closed past its end.
bool advance(transaction& database, const QString& current, const value& end)
{
    const std::optional<QString> next = next_invoice_number(current);
    if (!next)
        return false;
    // A number past ten digits is none: the book of 9999999999 closes there.
    const std::optional<std::int64_t> last = invoice_value(end.text());
    const std::optional<std::int64_t> following = invoice_value(*next);
    // With current 0099 and end 0100, the next number 0100 still fits and is written. With current
    // 0100 the next is 0101, so the book closes and its current number stays 0100.
    if (last && following && *last >= *following) {
        return changed_one(database.execute(set_current, {*next}));
    }
    return changed_one(database.execute("update 发票使用情况 set 状态 = '使用完毕' where 状态 = '使用中'"));
}

enum class opening { opened, no_book, failed, unreadable };

// Puts the 新票 book received first in use, from its first number.
opening open_next_book(transaction& database)
{
    const row_result first = database.select_row(
        "select 领票时间, 起始编号 from 发票使用情况 where 状态 = '新票' order by 领票时间 limit 1");
    if (first.failed())
        return opening::unreadable;
    if (!first.found())
        return opening::no_book;
    // State and 领票时间 together must pick out one row: two new books with the same time would both
    // change, which changed_one reports as a failure.
    const write_result opened = database.execute(
        "update 发票使用情况 set 当前票号 = ?1, 状态 = '使用中' where 状态 = '新票' and 领票时间 = ?2",
        {first[1], first[0]});
    return changed_one(opened) ? opening::opened : opening::failed;
}

// Inside the write lock. True where what was written may be committed.
bool choose(transaction& database, number_choice& choice)
{
    // Each turn either returns or changes the books, by opening, advancing or closing one, and the
    // next turn reads them afresh.
    for (;;) {
        const row_result book = database.select_row(in_use);
        if (book.failed()) {
            choice.failure = unreadable;
            return false;
        }
        if (!book.found()) {
            switch (open_next_book(database)) {
            case opening::opened:
                continue;
            case opening::no_book:
                choice.failure = no_invoice_left;
                // True although there is no number: books that earlier turns closed as used up are
                // to be committed.
                return true;
            case opening::failed:
                choice.failure = unwritable;
                return false;
            case opening::unreadable:
                choice.failure = unreadable;
                return false;
            }
        }
        QString current = book[0].text();
        if (current.isEmpty()) {
            current = book[1].text();
            if (!changed_one(database.execute(set_current, {current}))) {
                choice.failure = unwritable;
                return false;
            }
        }
        const row_result used =
            database.select_row("select count(*) from 发票记录 where 发票编号 = ?1", {current});
        if (!used.found()) {
            choice.failure = unreadable;
            return false;
        }
        if (used[0] == value(0)) {
            choice.number = current;
            return true;
        }
        if (!advance(database, current, book[2])) {
            choice.failure = unwritable;
            return false;
        }
    }
}

} // namespace

bool baocunpiaohao(transaction& database, const QString& form_number)
{
    // begin stands before the read, so that the comparison with form_number and the update belong
    // to one transaction.
    if (form_number.isEmpty() || !database.begin())
        return false;
    const row_result book = database.select_row(in_use);
    if (!book.found() || book[0].text() != form_number)
        return false;
    return advance(database, form_number, book[2]);
}

number_choice take_form_number(transaction& database)
{
    number_choice choice;
    bool began = false;
    const bool committed = atomically(database, [&] {
        began = true;
        return choose(database, choice);
    });
    // choose never ran, so choice holds neither a number nor a failure.
    if (!began)
        return {.failure = unreadable};
    // choose found a number but the commit did not go through, so that number must not be handed
    // out.
    if (!committed && !choice.failure)
        return {.failure = unwritable};
    return choice;
}

bool is_current_number(transaction& database, const QString& number)
{
    const row_result book = database.select_row(in_use);
    return book.found() && !number.isEmpty() && book[0].text() == number;
}

} // namespace desk
