// The desk's work in a loop on a database file, through its rules alone, until it is killed: charging,
// voiding, settling days, months and years, and backing up, on a clock that moves a few days a round.
// The kill test starts it, kills it at random moments and checks the books it leaves.
//
// Usage: books_worker <database file> <seed> [rounds]. It says "working" once the books are open, and
// then before each operation which one comes: "charging", "voiding", "settling" or "backing up". It
// works in the folder it is started in, where its backups go, keeping only its latest one. It ends by itself
// after `rounds` rounds (default 100000), and with exit code 3 where a rule that should go through does not.
//
// books_worker <database file> hold-write|hold-all stands for another program that keeps the books
// locked: it takes the write lock (hold-all: the lock that bars readers too), says "held" and keeps
// it until its input ends.

#include "app/settlement/settlement_kind.h"
#include "desk_work.h"
#include "runtime/core/clock.h"

#include <QDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <random>

using namespace std::chrono;

namespace {

// Where the books left off: the day after their latest moment.
vx::date first_day(vx::transaction& books)
{
    const vx::row_result latest = books.select_row(
        "select max(时刻) from (select max(发生时间) 时刻 from 发票记录 union all select max(结帐时间) from "
        "结帐记录 union all select max(截止时间) from 结帐记录)");
    const std::optional<vx::datetime> moment = latest[0].is_null() ? std::nullopt : latest[0].to_datetime();
    return moment ? vx::date_of(*moment) + days{1} : local_days{2026y / November / 2};
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "books_worker: %s did not go through: %s\n", what,
                 vx::sqlca.error_text().toUtf8().constData());
    std::exit(3);
}

// Tells the kill test what comes next, so that it can strike in the middle of it.
void say(const char* next)
{
    std::printf("%s\n", next);
    std::fflush(stdout);
}

// Removes every backup folder but the newest, so that the disk does not fill with copies.
void keep_latest_backup()
{
    QDir working = QDir::current();
    QStringList folders = working.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (qsizetype index = 1; index < folders.size(); ++index)
        QDir(working.filePath(folders[index])).removeRecursively();
}

int hold(const char* database, bool readers_too)
{
    sqlite3* holding = nullptr;
    if (sqlite3_open_v2(database, &holding, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(holding, readers_too ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "books_worker: the lock cannot be taken: %s\n", sqlite3_errmsg(holding));
        return 3;
    }
    std::printf("held\n");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
    }
    sqlite3_close(holding);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    if (std::strncmp(argv[2], "hold-", 5) == 0)
        return hold(argv[1], std::strcmp(argv[2], "hold-all") == 0);
    if (!vx::sqlca.connect_to_file(QString::fromLocal8Bit(argv[1])))
        fail("connecting");
    std::mt19937 random(static_cast<std::mt19937::result_type>(std::stoul(argv[2])));
    const long rounds = argc > 3 ? std::stol(argv[3]) : 100000;
    const auto chance = [&](int in) { return random() % static_cast<unsigned>(in) == 0; };

    vx::date day = first_day(vx::sqlca);
    vx::manual_clock clock(vx::datetime{day} + hours{8});
    say("working");
    robustness::desk_work desk(vx::sqlca);
    for (long round = 0; round < rounds; ++round) {
        clock.set(vx::datetime{day} + hours{8});
        for (const desk::settlement_kind* kind : {&desk::monthly_settlement, &desk::yearly_settlement}) {
            if (const auto planned = desk.plan(*kind)) {
                say("settling");
                if (!desk.settle(*kind, *planned))
                    fail("a roll-up");
            }
        }
        for (int receipts = 1 + static_cast<int>(random() % 3); receipts > 0; --receipts) {
            clock.advance(hours{1});
            std::optional<desk::receipt> form = desk.new_form(1 + static_cast<int>(random() % 5));
            say("charging");
            if (!form || !desk.charge(*form))
                fail("charging");
            if (chance(4)) {
                say("voiding");
                if (!desk.void_receipt(form->header))
                    fail("voiding");
            }
        }
        if (chance(5)) {
            std::optional<desk::receipt> unused = desk.new_form(0);
            say("voiding");
            if (!unused || !desk.void_unused(unused->header))
                fail("voiding an unused number");
        }
        clock.set(vx::datetime{day} + hours{18});
        const auto planned = desk.plan(desk::daily_settlement);
        say("settling");
        if (!planned || !desk.settle(desk::daily_settlement, *planned))
            fail("settling a day");
        if (chance(3)) {
            keep_latest_backup();
            say("backing up");
            if (!desk.back_up())
                fail("backing up");
        }
        day += days{1 + static_cast<int>(random() % 9)};
    }
    return 0;
}
