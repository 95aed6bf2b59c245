#pragma once

namespace bench {

/// Waits until what was written so far is on the disk, so that a run that writes a few hundred
/// megabytes does not pay for the writing of the run before.
void settle_disk();

} // namespace bench
