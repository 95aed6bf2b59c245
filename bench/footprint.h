#pragma once

#include <optional>

namespace bench {

// Resident memory is measured in a process of its own, which starts as the desk does: the benchmark
// starts itself again with --footprint.

inline constexpr char footprint_option[] = "--footprint";

/// In that process: opens the charging form, lists the year, then charges 5,000 customers, and says
/// "name megabytes" on a line for each figure. Answers the exit code.
int run_footprint();

/// The resident memory of this process in megabytes, where the system tells it; else nothing.
std::optional<double> resident_megabytes();

} // namespace bench
