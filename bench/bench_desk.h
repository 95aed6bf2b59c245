#pragma once

#include "runtime/core/clock.h"
#include "runtime/paint/printing.h"

#include <QString>

#include <chrono>

namespace bench {

// The desk that the benchmark works at: a working folder of its own, fresh copies of the ten years'
// books, the desk's connection on the large one and a clock that stands at closing time until a
// benchmark moves it, as a cashier's next customer would.

inline constexpr int large_receipts = 1'000'000;
inline constexpr int small_receipts = 1'000;

/// Copies the cached books (made first where missing) into a new working folder below `folder`,
/// makes that the current folder and connects the desk to the large copy. Throws std::runtime_error
/// where that cannot be done.
void open_desk(const QString& folder);

/// Works at the desk that open_desk made in `folder` before, on its copies as they are now.
void reopen_desk(const QString& folder);

/// The copies of the books, with `large_receipts` and `small_receipts` receipts.
QString large_books();
QString small_books();
/// Connects the desk (vx::sqlca) to a copy, with the functions the desk gives its connection.
void connect_desk(const QString& books);

vx::manual_clock& desk_clock();
/// The time between two customers.
inline constexpr std::chrono::seconds next_customer{20};

/// Where prints go: PDFs in the working folder.
vx::print_destination printouts();

} // namespace bench
