#pragma once

#include "runtime/core/calendar.h"

#include <QString>

namespace bench {

// Ten years at a busy desk: receipts from 2016 to the afternoon of 31 December 2025, three lines each
// on average, over a price list of 5,000 items, every day settled up to the day before, every month up
// to November and every year up to 2024. The invoice books are of 1,000 numbers, the last one in use
// and fifty more received.

/// The moment after the last receipt of the ten years, where the benchmark's clock starts.
vx::datetime closing_time();
/// The ten years' last day, which is not yet settled, nor its month or year.
vx::date last_day();

/// The path of the books with `receipts` receipts in `folder`, made there first where they are not
/// yet. They are made once and kept: whoever works on them works on a copy. Throws
/// std::runtime_error where the file cannot be made.
QString ten_years_of_books(const QString& folder, int receipts);

} // namespace bench
