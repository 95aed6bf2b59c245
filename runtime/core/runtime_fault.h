#pragma once

#include <stdexcept>
#include <string>

namespace vx {

enum class fault_code {
    null_object = 20502,
    index_out_of_range = 20503,
    arithmetic = 20510,     ///< overflow or division by zero
    malformed_text = 20520, ///< a text that the program gives does not have the form it must
};

/// A mistake of the program, as opposed to a failure that its caller expects and gets as a result.
/// It unwinds to where the runtime dispatched the event and is reported to the application there.
class runtime_fault : public std::runtime_error {
public:
    runtime_fault(fault_code code, const std::string& what) : std::runtime_error(what), code_(code) {}

    fault_code code() const { return code_; }

private:
    fault_code code_;
};

} // namespace vx
