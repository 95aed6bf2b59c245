#include "books_check.h"
#include "desk_books.h"

#include <QDir>
#include <QProcess>

#include <cstdio>
#include <map>
#include <random>
#include <thread>

namespace robustness {
namespace {

/// A number from the environment, or `otherwise`.
unsigned long from_environment(const char* name, unsigned long otherwise)
{
    bool read = false;
    const unsigned long number = qEnvironmentVariable(name).toULong(&read);
    return read ? number : otherwise;
}

// The worker does the desk's work on one file and is killed at random moments, startup and recovery
// included; after each kill the books, and every backup left, must hold. ROBUSTNESS_KILLS sets the
// count of kills and ROBUSTNESS_SEED replays a run.
TEST(kills, wherever_the_desk_is_killed_the_books_and_its_backups_hold)
{
    const unsigned long kills = from_environment("ROBUSTNESS_KILLS", 30);
    const unsigned long seed = from_environment("ROBUSTNESS_SEED", std::random_device()());
    std::printf("kills: %lu, seed: %lu (ROBUSTNESS_KILLS=%lu ROBUSTNESS_SEED=%lu replays them)\n", kills,
                seed, kills, seed);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));

    QTemporaryDir folder;
    const QString database = folder.filePath("database.db");
    make_books(database);
    std::map<std::string, int> struck;
    for (unsigned long kill = 1; kill <= kills; ++kill) {
        // One kill in five strikes while the program starts and opens the books; the others within
        // the operation after a number of them, up to a few rounds of work.
        const bool at_start = random() % 5 == 0;
        const unsigned long operations = random() % 40;
        const std::chrono::microseconds after{random() % (at_start ? 40000 : 2000)};
        QProcess worker;
        worker.setWorkingDirectory(folder.path());
        worker.start(BOOKS_WORKER, {database, QString::number(random())});
        ASSERT_TRUE(worker.waitForStarted());
        std::string doing = "starting";
        for (unsigned long said = 0; !at_start && said <= operations;) {
            if (worker.canReadLine()) {
                doing = worker.readLine().trimmed().toStdString();
                ++said;
            } else {
                ASSERT_TRUE(worker.waitForReadyRead()) << worker.readAllStandardError().toStdString();
            }
        }
        std::this_thread::sleep_for(after);
        worker.kill();
        ASSERT_TRUE(worker.waitForFinished());
        ++struck[doing];
        SCOPED_TRACE(testing::Message() << "kill " << kill << " in " << doing << " after " << operations
                                        << " operations and " << after.count() << " µs");
        ASSERT_EQ(worker.exitStatus(), QProcess::CrashExit) << worker.readAllStandardError().toStdString();

        ASSERT_EQ(broken_rules(database), "");
        const QDir working(folder.path());
        for (const QString& backup : working.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString copy = working.filePath(backup + "/database.db");
            if (QFile::exists(copy)) {
                ASSERT_EQ(broken_rules(copy), "") << backup.toStdString();
            }
        }
    }
    std::printf("killed while:");
    for (const auto& [doing, count] : struck)
        std::printf(" %s %d,", doing.c_str(), count);
    std::printf("\n");
    vx::transaction books;
    ASSERT_TRUE(books.connect_to_file(database));
    const vx::row_result done = books.select_row(
        "select (select count(*) from 发票记录), (select count(*) from 发票记录 where 作废 = '1'), (select "
        "count(*) from 结帐记录 where length(标志) = 8), (select count(*) from 结帐记录 where length(标志) = "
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

} // namespace
} // namespace robustness
