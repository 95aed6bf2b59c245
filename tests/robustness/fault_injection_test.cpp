/*
 * Strikes desk operations with a disk fault at one write after another, checking that a failed one
 * changes nothing and that the same attempt goes through once the disk is healed. An entry of the
 * table prepares the books on a sound disk and answers a closure that runs the operation. The
 * fixture makes its books once, and a round starts from a copy of them with the clock set back. A
 * dry run counts the points to strike, so preparation must be over before counting or striking
 * begins.
 */
#include "app/settlement/settlement_kind.h"
#include "app/shell/books_backup.h"
#include "books_check.h"
#include "desk_books.h"
#include "tests/support/faulty_disk.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace robustness {

using vx::test::faulty_disk;

namespace {

using namespace std::chrono;
using fault = faulty_disk::fault;

/// An operation ready to run on the books it was prepared on, as often as the cashier tries it.
using attempt = std::function<bool()>;

struct operation {
    const char* name;
    /// Brings the books to where the operation can run, the disk sound; answers the operation.
    std::function<attempt(desk_work&, vx::manual_clock&)> prepare;
    /// Whether it writes a backup rather than the books.
    bool backs_up = false;
};

void PrintTo(const operation& shown, std::ostream* out)
{
    *out << shown.name;
}

std::optional<desk_work::settling> settling_of(desk_work& desk, const desk::settlement_kind& kind)
{
    std::optional<desk_work::settling> planned = desk.plan(kind);
    EXPECT_TRUE(planned) << kind.code.toStdString();
    return planned;
}

// The plan is made here, while the disk is sound, and kept in the closure, so a retry settles by
// the same plan. The closure refers to `desk` and `kind`, which must outlive it.
attempt settle(desk_work& desk, const desk::settlement_kind& kind)
{
    return
        [&desk, &kind, planned = settling_of(desk, kind)] { return planned && desk.settle(kind, *planned); };
}

// The form is drawn up once and held by the closure; a second try charges that same form, not a
// new one.
attempt charge(desk_work& desk, int lines)
{
    return [&desk, form = desk.new_form(lines)]() mutable { return form && desk.charge(*form); };
}

const operation operations[] = {
    {"charging", [](desk_work& desk, vx::manual_clock&) { return charge(desk, 3); }},
    {"charging_the_last_form_of_a_book",
     [](desk_work& desk, vx::manual_clock&) {
         // Ends the book at its current number, so that the charge under test also uses the book
         // up.
         EXPECT_TRUE(
             vx::sqlca.execute("update 发票使用情况 set 截止编号 = 当前票号 where 状态 = '使用中'").ok());
         EXPECT_TRUE(vx::sqlca.commit());
         return charge(desk, 5);
     }},
    {"voiding_a_receipt",
     [](desk_work& desk, vx::manual_clock&) -> attempt {
         std::optional<desk::receipt> form = desk.new_form(2);
         EXPECT_TRUE(form && desk.charge(*form));
         return [&desk, header = form->header]() mutable { return desk.void_receipt(header); };
     }},
    {"voiding_an_unused_number",
     [](desk_work& desk, vx::manual_clock&) -> attempt {
         return [&desk, form = desk.new_form(0)]() mutable { return form && desk.void_unused(form->header); };
     }},
    {"settling_a_day",
     [](desk_work& desk, vx::manual_clock& clock) {
         EXPECT_TRUE(charge(desk, 4)());
         clock.advance(hours{9});
         return settle(desk, desk::daily_settlement);
     }},
    {"settling_a_month",
     [](desk_work& desk, vx::manual_clock&) { return settle(desk, desk::monthly_settlement); }},
    {"settling_a_year",
     [](desk_work& desk, vx::manual_clock&) {
         EXPECT_TRUE(settle(desk, desk::monthly_settlement)());
         return settle(desk, desk::yearly_settlement);
     }},
    {"backing_up",
     [](desk_work& desk, vx::manual_clock&) {
         // An earlier copy of the same minute, which a backup that fails leaves as it was.
         EXPECT_TRUE(desk.back_up());
         // Makes the books differ from the earlier copy; otherwise a successful backup would leave
         // `written()` as it was and the test would take it for no write.
         EXPECT_TRUE(charge(desk, 1)());
         return attempt([&desk] { return desk.back_up(); });
     },
     true},
};

// Books of two months: from 2 November 2026 every fourth day a receipt kept and one voided, each day
// settled in the evening, and November rolled up; a receipt on 4 January 2027 not yet settled.
class striking : public desk_books, public ::testing::WithParamInterface<operation> {
protected:
    // The season is made by the first test in the process and shared through the statics. The
    // connection is closed before the copy, so that the file is not copied while the desk has it
    // open.
    striking()
    {
        static QTemporaryDir holder;
        static QString made;
        if (made.isEmpty()) {
            make_season();
            vx::sqlca.disconnect();
            EXPECT_TRUE(QFile::copy(database, holder.filePath("database.db")));
            made = holder.filePath("database.db");
        }
        season = made;
    }

    void make_season()
    {
        // Fifteen days are worked: the step from 28 December lands on 1 January, which the bound
        // shuts out.
        for (vx::date day = local_days{2026y / November / 2}; day < local_days{2027y / January / 1};
             day += days{4}) {
            clock.set(vx::datetime{day} + hours{8});
            if (day == local_days{2026y / December / 2}) {
                ASSERT_TRUE(settle(desk, desk::monthly_settlement)());
            }
            ASSERT_TRUE(charge(desk, 2)());
            std::optional<desk::receipt> voided = desk.new_form(1);
            ASSERT_TRUE(voided && desk.charge(*voided) && desk.void_receipt(voided->header));
            clock.set(vx::datetime{day} + hours{18});
            ASSERT_TRUE(settle(desk, desk::daily_settlement)());
        }
        clock.set(vx::datetime{local_days{2027y / January / 4}} + hours{10});
        ASSERT_TRUE(charge(desk, 3)());
        clock.set(vx::datetime{local_days{2027y / January / 5}} + hours{9});
        ASSERT_EQ(broken_rules(database), "");
    }

    /// What the operation changes: the books, or the copy that it makes.
    QString written() const
    {
        return contents(GetParam().backs_up ? desk::backup_folder(vx::now()) + "/database.db" : database);
    }

    /// Prepares the operation on the books of the season.
    attempt prepared()
    {
        // An operation may have moved the clock, as settling a day does by nine hours, so it goes
        // back before the books do.
        clock.set(start);
        start_from(season);
        return GetParam().prepare(desk, clock);
    }

    faulty_disk disk;
    // Read before the constructor's body runs, so the moves that `make_season` makes do not alter
    // it.
    const vx::datetime start = clock.moment();
    QString season;
};

TEST_P(striking, every_write_fails_the_operation_keeps_the_books_and_once_healed_it_goes_through)
{
    for (const fault kind : {fault::io_error, fault::disk_full}) {
        const attempt dry_run = prepared();
        disk.count_anew();
        ASSERT_TRUE(dry_run());
        // An I/O error can strike any change to the disk, a full disk only a write. If the dry
        // runs count 5 changes and 3 writes, 5 rounds and then 3 follow, each on freshly prepared
        // books.
        const int points = kind == fault::io_error ? disk.changes() : disk.writes();
        // With no points the loop below would pass without having tested anything.
        ASSERT_GT(points, 0);
        for (int at = 1; at <= points; ++at) {
            SCOPED_TRACE(testing::Message() << (kind == fault::io_error ? "an I/O error" : "a full disk")
                                            << " at write " << at << " of " << points);
            const attempt operation = prepared();
            const QString before = written();
            disk.strike(kind, at);
            const bool went_through = operation();
            const bool struck = disk.struck();
            disk.heal();
            EXPECT_TRUE(struck);
            EXPECT_FALSE(went_through);
            EXPECT_EQ(broken_rules(database), "");
            EXPECT_TRUE(written() == before) << "the operation has left some of its writes";

            // The same closure runs again, so the failed try must also have left its form or plan
            // fit for use.
            EXPECT_TRUE(operation());
            EXPECT_EQ(broken_rules(database), "");
            EXPECT_TRUE(written() != before) << "the operation has written nothing";
            if (GetParam().backs_up) {
                EXPECT_TRUE(written() == contents(database)) << "the copy is not the books";
            }
            // The checks above do not stop the test themselves; this ends it at the first failing
            // point, whose trace names the write.
            if (HasFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(desk, striking, ::testing::ValuesIn(operations),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace robustness
