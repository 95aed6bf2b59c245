#pragma once

namespace vx {

/// One visitor out of several lambdas, for std::visit over a variant: each lambda takes the
/// alternatives it names.
template <class... Handlers>
struct overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers that deduce no aggregate's arguments.
template <class... Handlers>
overloaded(Handlers...) -> overloaded<Handlers...>;

} // namespace vx
