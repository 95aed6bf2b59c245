#pragma once

#include <cstddef>
#include <cstdint>

/// The words of the packaged phrase dictionary, as the build makes them into a table
/// (tools/pinyin_words): each word of two or more Han characters with the initials of its most
/// frequent reading. Word i is characters[starts[i]] up to characters[starts[i + 1]], and its
/// initials stand at the same places in `initials`, a letter for each character.
namespace books::pinyin_words {

extern const char16_t characters[];
extern const char initials[];
extern const std::uint32_t starts[];
extern const std::size_t word_count;

} // namespace books::pinyin_words
