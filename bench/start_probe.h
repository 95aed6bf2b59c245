#pragma once

#include <QString>

namespace bench {

/// Starts `program` (a probe built beside the benchmark, see probes/first_paint.h) in `folder` and
/// answers the seconds from its start until it has painted the window named `window` (any window for
/// none); the probe then ends. Throws std::runtime_error where it does not get that far.
double seconds_to_first_paint(const QString& program, const QString& folder, const QString& window = {});

} // namespace bench
