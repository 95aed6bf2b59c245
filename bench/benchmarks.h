#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// Every benchmark counts wall-clock milliseconds, which is what the cashier waits.
inline benchmark::internal::Benchmark* timed(benchmark::internal::Benchmark* registered)
{
    return registered->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Each registers its benchmarks, in the order in which they run.

/// What the desk's work is measured against: a bare window, bare queries, SQLite's own backup.
void register_floors();
void register_start();
void register_settlement();
void register_listing();
void register_charging();
void register_backup();
/// Resident memory, measured in a process of its own (footprint.h).
void register_footprint();

} // namespace bench
