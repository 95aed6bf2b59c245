#pragma once

namespace vx {

/// A key as `keydown` gets it. Letters and digits are their upper-case ASCII codes ('A', '7').
enum class key : int {
    none = 0,
    enter = 0x100,
    tab,
    escape,
    backspace,
    delete_key,
    insert,
    home,
    end,
    page_up,
    page_down,
    left,
    right,
    up,
    down,
    space,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    other,
};

/// The modifiers held with a key, as bits of `keyflags`.
namespace key_flags {
inline constexpr unsigned shift = 1;
inline constexpr unsigned control = 2;
inline constexpr unsigned alt = 4;
} // namespace key_flags

} // namespace vx
