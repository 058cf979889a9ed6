#pragma once
// Decoding the program's UTF-8 texts one code point at a time, without allocating.

#include <cstddef>
#include <string_view>

inline constexpr char32_t CodeInvalide = 0xFFFD;

// The code point that starts at s[i], moving i past it. A malformed sequence (a stray
// continuation byte, an overlong form, a surrogate, a value past U+10FFFF, or a sequence cut
// short) yields CodeInvalide and moves i past its longest well-formed prefix, at least one byte,
// so each fault costs one replacement and the text after it still reads.
char32_t LireUtf8(std::string_view s, std::size_t& i);
