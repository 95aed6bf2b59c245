#include "bench/settle_disk.h"

#include <unistd.h>

namespace bench {

void settle_disk()
{
    // The standard library has no way to this; the benchmark runs where the desk is developed.
    ::sync();
}

} // namespace bench
