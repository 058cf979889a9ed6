#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "canvas/Utf8.h"

namespace {

std::vector<char32_t> Decoder(std::string_view s) {
  std::vector<char32_t> codes;
  for (std::size_t i = 0; i < s.size();) codes.push_back(LireUtf8(s, i));
  return codes;
}

constexpr char32_t X = CodeInvalide;

TEST(Utf8, DecodesTheProgramsTextsAndReplacesEachMalformedSequenceOnce) {
  struct Cas {
    std::string_view texte;
    std::vector<char32_t> codes;
  };
  const Cas cas[] = {
      {"é°à", {0xE9, 0xB0, 0xE0}},
      {"v(t)", {'v', '(', 't', ')'}},
      {"€—\U0001F600", {0x20AC, 0x2014, 0x1F600}},
      {"a\xFF"
       "b",
       {'a', X, 'b'}},  // a byte that never occurs
      {"a\x80"
       "b",
       {'a', X, 'b'}},      // a stray continuation byte
      {"a\xC3", {'a', X}},  // cut short at the end
      {"\xE2\x82"
       "b",
       {X, 'b'}},                          // cut short: one replacement for the prefix
      {"\xC0\xAF", {X, X}},                // overlong '/'
      {"\xE0\x80\xAF", {X, X, X}},         // overlong, three bytes
      {"\xED\xA0\x80", {X, X, X}},         // a surrogate
      {"\xF4\x90\x80\x80", {X, X, X, X}},  // past U+10FFFF
      {"\xE9t\xE9", {X, 't', X}},          // Windows-1252 bytes, not UTF-8
  };
  for (const Cas& c : cas) EXPECT_EQ(Decoder(c.texte), c.codes) << "text of " << c.texte.size() << " bytes";
}

}  // namespace
