#pragma once

#include <benchmark/benchmark.h>

#include <iosfwd>
#include <map>
#include <optional>
#include <string>

namespace bench {

/// Keeps the figures of every run as the console shows them: milliseconds of real time per
/// iteration, and the counters, by benchmark name.
class figures : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    /// Milliseconds, or a counter; nothing where the benchmark did not run or failed.
    std::optional<double> milliseconds(const std::string& benchmark) const;
    std::optional<double> counter(const std::string& benchmark, const std::string& name) const;

private:
    std::map<std::string, double> milliseconds_;
    std::map<std::string, std::map<std::string, double>> counters_;
};

/// The table of the desk's targets against the figures: what was measured, its floor, the limit and
/// whether it was met, as Markdown. Answers whether every target that ran was met.
bool write_targets(const figures& measured, std::ostream& out);

} // namespace bench
