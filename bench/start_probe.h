#pragma once

#include <QString>
#include <QStringList>

namespace bench {

/// Starts `program` (a probe built beside the benchmark, see probes/first_paint.h) with `arguments`
/// in the current folder and answers the seconds from its start until it has painted its first
/// window; the probe then ends. Throws std::runtime_error where it does not get that far.
double seconds_to_first_paint(const QString& program, const QStringList& arguments);

} // namespace bench
