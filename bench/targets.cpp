/*
 * Keeps the figures of a benchmark run while the console reports them, then judges them against a
 * fixed table of limits. ReportRuns fills two maps by benchmark name, and write_targets reads them
 * through value_of, so it belongs after the runs. The names in desk_targets must match the
 * registered ones: a name without figures is shown as "not run" and leaves the result unchanged.
 */
#include "bench/targets.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>
#include <vector>

namespace bench {

namespace {

/// A figure of the run: a benchmark's time, or one of its counters.
struct figure {
    std::string benchmark;
    std::string counter; ///< empty for the time in milliseconds
    std::string unit = "ms";
};

/// The figure must stay within `times` × floor + `plus`, and within `at_most`, where given.
struct target {
    std::string work;
    figure measured;
    // Another figure of the same run, from which the limit is worked out; without it `times` and
    // `plus` have no effect.
    std::optional<figure> floor;
    std::string floor_name;
    double times = 0;
    double plus = 0;
    std::optional<double> at_most;
};

const std::vector<target>& desk_targets()
{
    // The values go by position, so a target without a floor still fills those places: `{}, "", 0,
    // 0, 16` is an absolute limit of 16 ms.
    static const std::vector<target> targets = {
        {"start to sign-in window",
         {"start/sign_in_window"},
         figure{"floor/bare_window"},
         "a bare Qt window",
         2},
        {"payment confirmed to next form ready, commit and PDF included",
         {"charge"},
         figure{"charge", "thousand_receipts_ms"},
         "the same with 1,000 receipts",
         1.2,
         0,
         50},
        {"item look-up among 5,000, repaint included", {"item_lookup"}, {}, "", 0, 0, 16},
        {"opening the charging sheet", {"open_charging_sheet"}, {}, "", 0, 0, 300},
        {"settling a day, with grid and report",
         {"settle/day"},
         figure{"floor/grouped_day"},
         "bare grouped query",
         2.5,
         50},
        {"settling a month, with grid and report",
         {"settle/month"},
         figure{"floor/grouped_month"},
         "bare grouped query",
         2.5,
         50},
        {"settling a year, with grid and report",
         {"settle/year"},
         figure{"floor/grouped_year"},
         "bare grouped query",
         2.5,
         50},
        {"listing a year (100,000 receipts)", {"list/year"}, figure{"floor/year_query"}, "bare query", 3},
        {"sorting that list by a title", {"list/sort_by_title"}, {}, "", 0, 0, 300},
        {"paging it", {"list/page"}, {}, "", 0, 0, 16},
        {"backup", {"backup"}, figure{"backup", "sqlite_backup_ms"}, "SQLite's own backup and check", 1.2},
        {"resident memory at the charging form",
         {"memory/footprint", "charging_form_mb", "MB"},
         {},
         "",
         0,
         0,
         70},
        {"resident memory with the year listed",
         {"memory/footprint", "year_listed_mb", "MB"},
         {},
         "",
         0,
         0,
         150},
        {"growth of resident memory over 5,000 charges",
         {"memory/footprint", "growth_mb", "MB"},
         {},
         "",
         0,
         0,
         1},
    };
    return targets;
}

std::optional<double> value_of(const figures& measured, const figure& wanted)
{
    return wanted.counter.empty() ? measured.milliseconds(wanted.benchmark)
                                  : measured.counter(wanted.benchmark, wanted.counter);
}

std::string shown(double value, const std::string& unit)
{
    char text[64];
    std::snprintf(text, sizeof text,
                  value >= 100  ? "%.0f %s"
                  : value >= 10 ? "%.1f %s"
                                : "%.2f %s",
                  value, unit.c_str());
    return text;
}

// %g drops trailing zeros, so 2.0 reads "2" and 2.5 stays.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

void figures::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Aggregates of repetitions, such as a mean, carry the same function name and would
        // overwrite the measured figure.
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        // The bare registered name, without the suffixes that the console adds for iterations or
        // manual time; the table looks figures up by it.
        const std::string name = run.run_name.function_name;
        const double per_second = benchmark::GetTimeUnitMultiplier(run.time_unit);
        // The multiplier is units per second, so 2,500,000 ns / 1e9 × 1000 gives 2.5 ms. A later
        // repetition replaces an earlier one.
        milliseconds_[name] = run.GetAdjustedRealTime() / per_second * 1000;
        for (const auto& [counter, value] : run.counters)
            counters_[name][counter] = value.value;
    }
}

std::optional<double> figures::milliseconds(const std::string& benchmark) const
{
    const auto found = milliseconds_.find(benchmark);
    return found == milliseconds_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<double> figures::counter(const std::string& benchmark, const std::string& name) const
{
    const auto found = counters_.find(benchmark);
    if (found == counters_.end() || !found->second.contains(name))
        return std::nullopt;
    return found->second.at(name);
}

bool write_targets(const figures& measured, std::ostream& out)
{
    bool all_met = true;
    out << "| work | measured | floor | target | met |\n|---|---:|---|---|---|\n";
    for (const target& goal : desk_targets()) {
        const std::string& unit = goal.measured.unit;
        const std::optional<double> figure = value_of(measured, goal.measured);
        std::string rule;
        std::string floor_shown;
        std::optional<double> limit = goal.at_most;
        // A target counts as judged when its own figure and, where it names one, its floor's were
        // both measured.
        bool judged = figure.has_value();
        if (goal.floor) {
            rule = number(goal.times) + " × floor" + (goal.plus > 0 ? " + " + shown(goal.plus, unit) : "");
            const std::optional<double> floor = value_of(measured, *goal.floor);
            floor_shown = goal.floor_name + ": " + (floor ? shown(*floor, goal.floor->unit) : "not run");
            judged = judged && floor.has_value();
            if (floor) {
                // For 2.5 × floor + 50, a floor of 20 ms allows 100 ms.
                const double relative = goal.times * *floor + goal.plus;
                // The stricter limit holds: with 1.2 × floor and at most 50, a floor of 30 ms
                // gives 36 and one of 45 gives 50, not 54.
                limit = goal.at_most ? std::min(*goal.at_most, relative) : relative;
            }
        }
        if (goal.at_most)
            rule += (rule.empty() ? "" : ", and ") + shown(*goal.at_most, unit);
        if (goal.floor && limit)
            rule += " (" + shown(*limit, unit) + ")";
        const bool met = judged && limit && *figure <= *limit;
        // A target that was not run does not spoil the answer, so a run of a few benchmarks can
        // still pass.
        all_met = all_met && (met || !judged);
        out << "| " << goal.work << " | " << (figure ? shown(*figure, unit) : "not run") << " | "
            << floor_shown << " | at most " << rule << " | " << (judged ? (met ? "yes" : "**no**") : "")
            << " |\n";
    }
    return all_met;
}

} // namespace bench
