// The desk's work in a loop on a database file, through its rules alone, until it is killed: charging,
// voiding, settling days, months and years, and backing up, on a clock that moves a few days a round.
// The kill test starts it, kills it at random moments or cuts its power, and checks the books it leaves
// against what it said it did.
//
// Usage: books_worker <database file> <seed> [cut at]. It says "working" once the books are open, and
// then before each operation which one comes: "charging", "voiding" with a tab and the number,
// "settling" or "backing up". Once an operation's commit has returned, it says what the books now hold,
// a line of fields apart by tabs:
//   = receipt <number> <time> <payer> <cashier> <department> <作废> <line>...
//       each line that counts as "<code> <quantity × 100> <price × 100>", after a charge or a void;
//   = settlement <标志> <结帐时间> <开始时间> <截止时间> <开始票号> <截止票号> <结帐金额 × 100>
//       <结帐人员> <开始标志> <截止标志>, after a settlement.
// It works in the folder it is started in, where its backups go, keeping only its latest one. Given
// `cut at`, it works on the faulty disk, which cuts the power at that call of those that change the
// disk (faulty_disk::cut_power), its choices drawn from the seed. It ends by itself after 100000 rounds, and
// with exit code 3 where a rule that should go through does not.
//
// books_worker <database file> hold-write|hold-all stands for another program that keeps the books
// locked: it takes the write lock (hold-all: the lock that bars readers too), says "held" and keeps
// it until its input ends.

#include "app/settlement/settlement_kind.h"
#include "desk_work.h"
#include "runtime/core/clock.h"
#include "tests/support/faulty_disk.h"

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

// Tells the kill test what comes next, so that it can strike in the middle of it, or what is done.
void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString in_hundredths(const std::optional<vx::decimal>& figure)
{
    return figure ? QString::number(figure->units(2)) : QString();
}

void confirm(const desk::receipt& form)
{
    const desk::receipt_header& header = form.header;
    QStringList fields{"= receipt",    header.number,     vx::to_text(header.time), header.payer,
                       header.cashier, header.department, header.voided ? "1" : "0"};
    for (const desk::receipt_line& line : form.lines)
        if (line.counts())
            fields << line.code + ' ' + in_hundredths(line.quantity) + ' ' + in_hundredths(line.price);
    say(fields.join('\t'));
}

void confirm(const desk::settlement_row& row)
{
    say(QStringList{"= settlement", row.flag, vx::to_text(row.settled_at), vx::to_text(row.begin),
                    vx::to_text(row.end), row.begin_number, row.end_number, in_hundredths(row.amount),
                    row.operator_name, row.begin_flag, row.end_flag}
            .join('\t'));
}

// Settles as planned, and says so once it is committed.
void settle(robustness::desk_work& desk, const desk::settlement_kind& kind,
            const robustness::desk_work::settling& planned, const char* what)
{
    const std::optional<desk::settlement_row> settled = desk.settle(kind, planned);
    if (!settled)
        fail(what);
    confirm(*settled);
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
    std::mt19937 random(static_cast<std::mt19937::result_type>(std::stoul(argv[2])));
    std::optional<vx::test::faulty_disk> disk;
    if (argc > 3)
        disk.emplace().cut_power(std::stoi(argv[3]), static_cast<std::uint32_t>(random()));
    if (!vx::sqlca.connect_to_file(QString::fromLocal8Bit(argv[1])))
        fail("connecting");
    const long rounds = 100000;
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
                settle(desk, *kind, *planned, "a roll-up");
            }
        }
        for (int receipts = 1 + static_cast<int>(random() % 3); receipts > 0; --receipts) {
            clock.advance(hours{1});
            std::optional<desk::receipt> form = desk.new_form(1 + static_cast<int>(random() % 5));
            say("charging");
            if (!form || !desk.charge(*form))
                fail("charging");
            confirm(*form);
            if (chance(4)) {
                say("voiding\t" + form->header.number);
                if (!desk.void_receipt(form->header))
                    fail("voiding");
                confirm(*form);
            }
        }
        if (chance(5)) {
            std::optional<desk::receipt> unused = desk.new_form(0);
            if (!unused)
                fail("taking a number");
            say("voiding\t" + unused->header.number);
            if (!desk.void_unused(unused->header))
                fail("voiding an unused number");
            confirm(*unused);
        }
        clock.set(vx::datetime{day} + hours{18});
        const auto planned = desk.plan(desk::daily_settlement);
        if (!planned)
            fail("planning a day");
        say("settling");
        settle(desk, desk::daily_settlement, *planned, "settling a day");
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
