// Months at the desk in one long seeded sequence of steps, the books checked by an oracle after every
// step. SIMULATION_SEED replays a sequence and SIMULATION_STEPS sets its length; a failure names the
// seed and the step, and the fewest of the steps before it that still break the same rule.

#include "database/pinyin_code.h"
#include "desk_books.h"
#include "simulation/desk_simulation.h"
#include "tests/support/faulty_disk.h"

#include <QFile>

#include <cstdlib>
#include <functional>
#include <sstream>

namespace robustness {

using vx::test::faulty_disk;

namespace {

using namespace std::chrono;

std::uint64_t setting(const char* name, std::uint64_t otherwise)
{
    const char* given = std::getenv(name);
    return given && *given ? std::stoull(given) : otherwise;
}

/// Replays `steps` while some step still fails, leaving out as many as it can: a part at a time,
/// the parts halving until single steps are tried.
std::vector<std::size_t> fewest_failing(std::vector<std::size_t> steps,
                                        const std::function<bool(const std::vector<std::size_t>&)>& fails)
{
    std::size_t parts = 2;
    while (steps.size() >= 2) {
        const std::size_t size = (steps.size() + parts - 1) / parts;
        bool cut = false;
        for (std::size_t first = 0; first < steps.size() && !cut; first += size) {
            std::vector<std::size_t> rest(steps.begin(), steps.begin() + static_cast<long>(first));
            rest.insert(rest.end(), steps.begin() + static_cast<long>(std::min(first + size, steps.size())),
                        steps.end());
            if (fails(rest)) {
                steps = std::move(rest);
                parts = std::max<std::size_t>(parts - 1, 2);
                cut = true;
            }
        }
        if (!cut) {
            if (parts >= steps.size())
                break;
            parts = std::min(parts * 2, steps.size());
        }
    }
    return steps;
}

class simulation : public desk_books {
protected:
    /// The desk's books as the simulation starts them: the items of make_books and one small book of
    /// numbers, 00000001 to 00000030, with the oracle's log of changes.
    static const QString& fresh_books()
    {
        static QTemporaryDir holder;
        static const QString path = [] {
            const QString made = holder.filePath("database.db");
            EXPECT_TRUE(QFile::copy(bare_books(), made));
            vx::transaction books;
            EXPECT_TRUE(books.connect_to_file(made));
            EXPECT_TRUE(books.execute("delete from 发票使用情况").ok());
            EXPECT_TRUE(books
                            .execute("insert into 发票使用情况 (领票时间, 起始编号, 截止编号, 状态) values "
                                     "('2026-10-01 08:00:00', '00000001', '00000030', '新票')")
                            .ok());
            EXPECT_TRUE(books.commit());
            books_oracle::install_change_log(books);
            return made;
        }();
        return path;
    }

    struct played {
        std::optional<broken> failure;
        std::size_t step = 0; ///< the index of the failing step among those played
        std::vector<std::string> told;
    };

    /// Plays the steps of `all` that `chosen` names, in order, on fresh books from 8:00 on Monday
    /// 2 November 2026, until one breaks a rule; and then whether the desk stayed alive throughout.
    played play(const std::vector<desk_step>& all, const std::vector<std::size_t>& chosen,
                bool full_rules = false)
    {
        start_from(fresh_books());
        EXPECT_TRUE(books::define_functions(vx::sqlca));
        clock.set(vx::datetime{local_days{2026y / November / 2}} + hours{8});
        desk_simulation desk(database, clock, disk);
        if (full_rules)
            desk.run_full_rules_every_step();
        played result;
        for (std::size_t index = 0; index < chosen.size(); ++index) {
            std::string told;
            result.failure = desk.play(all[chosen[index]], told);
            if (std::getenv("SIMULATION_TRACE"))
                std::printf("%zu %s: %s\n", chosen[index] + 1, name_of(all[chosen[index]].kind),
                            told.c_str());
            else if ((index + 1) % 100'000 == 0)
                std::printf("%zu steps played, the desk's clock at %s\n", index + 1,
                            vx::to_text(clock.moment()).toStdString().c_str());
            std::fflush(stdout);
            result.told.push_back(std::move(told));
            if (result.failure) {
                result.step = index;
                return result;
            }
        }
        result.failure = desk.stayed_alive();
        result.step = chosen.empty() ? 0 : chosen.size() - 1;
        return result;
    }

    /// Plays `count` steps of `seed` and reports the first rule broken, with the fewest steps before it
    /// that still break it.
    void keep_true(std::uint64_t seed, std::size_t count)
    {
        const std::vector<desk_step> steps = steps_of(seed, static_cast<long>(count));
        std::vector<std::size_t> all(count);
        std::iota(all.begin(), all.end(), std::size_t{0});

        const played first = play(steps, all);
        if (!first.failure)
            return;
        // Said at once: finding fewer steps that fail alike replays many, which takes a while on a long run.
        std::printf("SIMULATION_SEED=%llu: step %zu (%s) breaks \"%s\"; looking for fewer steps\n",
                    static_cast<unsigned long long>(seed), first.step + 1, name_of(steps[first.step].kind),
                    first.failure->rule.c_str());
        std::fflush(stdout);
        // A desk that stopped doing something is a matter of the whole run, which no fewer steps show.
        if (first.failure->rule == "the desk stays alive") {
            ADD_FAILURE() << "SIMULATION_SEED=" << seed << " breaks \"" << first.failure->rule
                          << "\": " << first.failure->detail;
            return;
        }
        std::vector<std::size_t> before(all.begin(), all.begin() + static_cast<long>(first.step) + 1);
        const std::string rule = first.failure->rule;
        const std::vector<std::size_t> fewest =
            fewest_failing(before, [&](const std::vector<std::size_t>& tried) {
                const played again = play(steps, tried);
                return again.failure && again.failure->rule == rule;
            });
        const played shortest = play(steps, fewest);
        std::ostringstream report;
        report << "SIMULATION_SEED=" << seed << ": step " << first.step + 1 << " ("
               << name_of(steps[first.step].kind) << ") breaks \"" << rule << "\": " << first.failure->detail
               << "\nThe fewest steps that still break it (" << fewest.size() << " of " << before.size()
               << "):\n";
        for (std::size_t index = 0; index < shortest.told.size(); ++index)
            report << "  step " << fewest[index] + 1 << " " << name_of(steps[fewest[index]].kind) << ": "
                   << shortest.told[index] << "\n";
        if (shortest.failure)
            report << "and then: " << shortest.failure->detail << "\n";
        ADD_FAILURE() << report.str();
    }

    faulty_disk disk;
};

TEST_F(simulation, keeps_the_books_true_after_every_step)
{
    // By default CI's two runs, whose steps together reach every fault of the books mended so far, each
    // found again where its mend is undone: seed 13 most of them, seed 2 a first day typed into the range
    // of a month that holds a day deleted since.
    if (std::getenv("SIMULATION_SEED") || std::getenv("SIMULATION_STEPS")) {
        keep_true(setting("SIMULATION_SEED", 13), setting("SIMULATION_STEPS", 6000));
        return;
    }
    for (const auto& [seed, count] : {std::pair{13, 6000}, std::pair{2, 3000}})
        keep_true(seed, count);
}

// Long runs check most rules over what each step changed, and the rules over all the books only while
// they are small. On a seed of its own both run after every step, and must agree on every receipt's
// bookings, every row at the top of the books and everything either finds wrong.
TEST_F(simulation, finds_over_the_changes_what_the_full_rules_find)
{
    const std::uint64_t seed = setting("SIMULATION_FULL_SEED", 7);
    const std::size_t count = setting("SIMULATION_FULL_STEPS", 2000);
    std::vector<std::size_t> all(count);
    std::iota(all.begin(), all.end(), std::size_t{0});
    const played run = play(steps_of(seed, static_cast<long>(count)), all, true);
    if (run.failure)
        ADD_FAILURE() << "SIMULATION_FULL_SEED=" << seed << ": step " << run.step + 1 << " breaks \""
                      << run.failure->rule << "\": " << run.failure->detail;
}

} // namespace
} // namespace robustness
