#pragma once

// The desk's own code lives in namespace desk and is written over the runtime: inside it, the
// runtime's names need no prefix, while the desk's names stay apart from the runtime's.
namespace vx {
}

namespace desk {
using namespace vx;
}
