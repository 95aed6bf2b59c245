#include "books_check.h"
#include "confirmed_work.h"
#include "desk_books.h"
#include "tests/support/faulty_disk.h"

#include <QDir>
#include <QProcess>

#include <cstdio>
#include <map>
#include <random>
#include <thread>

namespace robustness {

using vx::test::faulty_disk;

namespace {

/// A number from the environment, or `otherwise`.
unsigned long from_environment(const char* name, unsigned long otherwise)
{
    bool read = false;
    const unsigned long number = qEnvironmentVariable(name).toULong(&read);
    return read ? number : otherwise;
}

/// What breaks once the worker has stopped: a rule of the books at `books` or of a backup in the
/// working `folder`, or a receipt or settlement confirmed that the books do not hold as confirmed.
std::string what_breaks(const QString& books, const QString& folder, const confirmed_work& confirmed)
{
    std::string broken = broken_rules(books);
    if (broken.empty())
        broken = confirmed.missing_from(books);
    const QDir working(folder);
    for (const QString& backup : working.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString copy = working.filePath(backup + "/database.db");
        if (broken.empty() && QFile::exists(copy) && !(broken = broken_rules(copy)).empty())
            broken = "the backup " + backup.toStdString() + ": " + broken;
    }
    return broken;
}

/// Fresh books in a working folder of the test's own, for runs of the worker that are stopped, and what
/// it said; the count of runs and the seed come from the environment where it names them.
class stopped_worker : public ::testing::Test {
protected:
    stopped_worker(const char* runs_name, unsigned long runs_otherwise, const char* seed_name)
        : runs(from_environment(runs_name, runs_otherwise)),
          seed(from_environment(seed_name, std::random_device()())),
          random(static_cast<std::mt19937::result_type>(seed)), database(folder.filePath("database.db"))
    {
        std::printf("%lu runs, seed %lu (%s=%lu %s=%lu replays them)\n", runs, seed, runs_name, runs,
                    seed_name, seed);
    }

    void SetUp() override { make_books(database); }

    /// Hears what the worker said in a run, and counts the operation it was stopped in.
    void hear(const QByteArray& said)
    {
        confirmed.hear(said);
        ++stops[confirmed.stopped_in().section('\t', 0, 0).toStdString()];
    }

    void print_summary(const char* stopped)
    {
        std::printf("%s while:", stopped);
        for (const auto& [doing, count] : stops)
            std::printf(" %s %d,", doing.c_str(), count);
        std::printf("\n");
        vx::transaction books;
        ASSERT_TRUE(books.connect_to_file(database));
        const vx::row_result done =
            books.select_row("select (select count(*) from 发票记录), (select count(*) from 发票记录 where "
                             "作废 = '1'), (select "
                             "count(*) from 结帐记录 where length(标志) = 8), (select count(*) from 结帐记录 "
                             "where length(标志) = "
                             "6), "
                             "(select count(*) from 结帐记录 where length(标志) = 4)");
        std::printf("stored: %lld receipts, %lld voided, %lld days, %lld months, %lld years settled\n",
                    static_cast<long long>(done[0].to_integer().value_or(0)),
                    static_cast<long long>(done[1].to_integer().value_or(0)),
                    static_cast<long long>(done[2].to_integer().value_or(0)),
                    static_cast<long long>(done[3].to_integer().value_or(0)),
                    static_cast<long long>(done[4].to_integer().value_or(0)));
        EXPECT_GT(done[0].to_integer().value_or(0), 0);
    }

    const unsigned long runs;
    const unsigned long seed;
    std::mt19937 random;
    QTemporaryDir folder;
    const QString database;
    confirmed_work confirmed;
    std::map<std::string, int> stops;
};

class kills : public stopped_worker {
protected:
    kills() : stopped_worker("ROBUSTNESS_KILLS", 30, "ROBUSTNESS_SEED") {}
};

class power_cuts : public stopped_worker {
protected:
    power_cuts() : stopped_worker("CUTS", 60, "CUT_SEED") {}
};

// The worker does the desk's work on one file and is killed at random moments, startup and recovery
// included; after each kill the books, and every backup left, must hold, with every receipt, void and
// settlement that the worker confirmed. ROBUSTNESS_KILLS sets the count of kills and ROBUSTNESS_SEED
// replays a run.
TEST_F(kills, wherever_the_desk_is_killed_the_books_hold_all_it_confirmed)
{
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    for (unsigned long kill = 1; kill <= runs; ++kill) {
        // One kill in five strikes while the program starts and opens the books; the others within
        // the operation after a number of them, up to a few rounds of work.
        const bool at_start = random() % 5 == 0;
        const unsigned long operations = random() % 40;
        const std::chrono::microseconds after{random() % (at_start ? 40000 : 2000)};
        QProcess worker;
        worker.setWorkingDirectory(folder.path());
        worker.start(BOOKS_WORKER, {database, QString::number(random())});
        ASSERT_TRUE(worker.waitForStarted());
        QByteArray said;
        for (unsigned long announced = 0; !at_start && announced <= operations;) {
            if (worker.canReadLine()) {
                const QByteArray line = worker.readLine();
                said += line;
                announced += line.startsWith("= ") ? 0 : 1;
            } else {
                ASSERT_TRUE(worker.waitForReadyRead()) << worker.readAllStandardError().toStdString();
            }
        }
        std::this_thread::sleep_for(after);
        worker.kill();
        ASSERT_TRUE(worker.waitForFinished());
        hear(said + worker.readAllStandardOutput());
        SCOPED_TRACE(testing::Message()
                     << "kill " << kill << " in " << confirmed.stopped_in().toStdString() << " after "
                     << operations << " operations and " << after.count() << " µs");
        ASSERT_EQ(worker.exitStatus(), QProcess::CrashExit) << worker.readAllStandardError().toStdString();
        const std::string broken = what_breaks(database, folder.path(), confirmed);
        ASSERT_TRUE(broken.empty()) << broken;
    }
    print_summary("killed");
}

// The worker does the desk's work on the faulty disk, which cuts the power at a random call that
// changes the disk, startup and recovery included: every file loses what it was given since its last
// sync, the last write perhaps torn, and a file made or removed since its folder's last sync may vanish
// or come back. The books, reopened by SQLite as the desk's next start finds them, must hold, with every
// receipt, void and settlement that the worker confirmed before the cut. CUTS sets the count of cuts and
// CUT_SEED replays a run.
TEST_F(power_cuts, wherever_the_power_fails_the_books_hold_all_the_desk_confirmed)
{
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QTemporaryDir scratch;
    const QString copy = scratch.filePath("database.db");
    for (unsigned long cut = 1; cut <= runs; ++cut) {
        // One cut in five strikes among the first calls, where the worker recovers what the cut
        // before left; the others up to a few rounds of work, an operation changing the disk about
        // thirty times.
        const bool recovering = random() % 5 == 0;
        const int at = 1 + static_cast<int>(random() % (recovering ? 10 : 400));
        QProcess worker;
        worker.setWorkingDirectory(folder.path());
        worker.start(BOOKS_WORKER, {database, QString::number(random()), QString::number(at)});
        ASSERT_TRUE(worker.waitForStarted());
        ASSERT_TRUE(worker.waitForFinished());
        hear(worker.readAllStandardOutput());
        SCOPED_TRACE(testing::Message() << "cut " << cut << " at change " << at << " in "
                                        << confirmed.stopped_in().toStdString());
        ASSERT_EQ(worker.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(worker.exitCode(), faulty_disk::power_cut_exit)
            << worker.readAllStandardError().toStdString();

        // The copy, its journal with it, is recovered here; the books themselves by the next worker, on
        // the faulty disk, where the power may fail again while it recovers them.
        for (const QString suffix : {"", "-journal"}) {
            QFile::remove(copy + suffix);
            ASSERT_TRUE(!QFile::exists(database + suffix) || QFile::copy(database + suffix, copy + suffix));
        }
        const std::string broken = what_breaks(copy, folder.path(), confirmed);
        ASSERT_TRUE(broken.empty()) << broken;
    }
    print_summary("cut");
}

} // namespace
} // namespace robustness
