/*
 * Fills the fixture's new database with charge items, and gives tests the means to register
 * invoice books, build receipts and read the outcome back. Everything goes through the desk's own
 * connection, and exec commits each step, so this groundwork survives when a failing receipt is
 * rolled back.
 */
#include "charging_books.h"

using namespace std::chrono;

charging_books::charging_books()
{
    exec("insert into 收费项目 values ('XCG', '血常规', '次', 12.5), ('GGN', '肝功能', '项', 35.3), "
         "('XDT', '心电图', '次', 20)");
}

void charging_books::receive_book(const QString& first, const QString& last, const QString& state)
{
    // With the clock at 29 December 09:00, the first book is received on 29 November at 09:00 and
    // the second at 09:01.
    const vx::datetime received = clock.moment() - days{30} + minutes{books_received_++};
    exec("insert into 发票使用情况 (领票时间, 起始编号, 截止编号, 状态) values (?1, ?2, ?3, ?4)",
         {received, first, last, state});
}

charging_books::book charging_books::book_from(const QString& first)
{
    const vx::row_result found =
        vx::sqlca.select_row("select 状态, 当前票号 from 发票使用情况 where 起始编号 = ?1", {first});
    EXPECT_TRUE(found.found()) << first.toStdString();
    return {found[0].text(), found[1].text()};
}

desk::receipt charging_books::form(const QString& number, std::vector<desk::receipt_line> lines)
{
    return {.header = {.number = number,
                       .time = vx::now(),
                       .payer = "张三",
                       .cashier = "管理员",
                       .department = "01"},
            .lines = std::move(lines)};
}

desk::receipt_line charging_books::line(const char* code, const char* quantity, const char* price)
{
    // Parsed from text, so 35.3 is never rounded through a binary fraction.
    return {.code = code,
            .quantity = vx::decimal::parse(QString::fromUtf8(quantity)),
            .price = vx::decimal::parse(QString::fromUtf8(price))};
}

int charging_books::rows(const QString& table, const QString& condition)
{
    return static_cast<int>(*scalar("select count(*) from " + table + " where " + condition).to_integer());
}

void charging_books::fail_at(write which)
{
    // An abort undoes only the refused statement; earlier writes of the receipt stay pending until
    // the code under test rolls back. The first four cases share one trigger name, so a test can
    // set up only one of them.
    switch (which) {
    case write::header:
        exec("create trigger 拒绝 before insert on 发票记录 begin select raise(abort, 'refused'); end");
        break;
    case write::lines:
        exec("create trigger 拒绝 before insert on 收费记录 begin select raise(abort, 'refused'); end");
        break;
    case write::number:
        exec("create trigger 拒绝 before update on 发票使用情况 begin select raise(abort, 'refused'); end");
        break;
    case write::void_flag:
        exec("create trigger 拒绝 before update on 发票记录 begin select raise(abort, 'refused'); end");
        break;
    case write::commit:
        // A reference checked only at the commit, broken by whichever write of a receipt comes last.
        exec("create table 父 (id integer primary key)");
        // 父 stays empty, so the 1 put into 子 has no parent. Being deferred, the reference lets the
        // update pass and fails the commit.
        exec("create table 子 (父id integer references 父 (id) deferrable initially deferred)");
        exec("create trigger 拒绝1 after update on 发票使用情况 begin insert into 子 values (1); end");
        exec("create trigger 拒绝2 after update on 发票记录 begin insert into 子 values (1); end");
        break;
    }
}
