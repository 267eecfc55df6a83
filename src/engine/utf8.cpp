/*
 * Splits UTF-8 text into characters, all by way of TakeCodePoint, which uses up at least one byte
 * per call, so loops over a text end even on malformed input.
 */
#include "engine/utf8.h"

#include <bit>

namespace torvane {

char32_t TakeCodePoint(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);

  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // For the bytes C3 A9 the length is 2 and the mask 0x1F, which leaves 3; the second byte then
  // makes it 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in `text` and is read as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
  return text.substr(0, text.size() - rest.size());
}

std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  while (!text.empty()) {
    const char* start = text.data();
    TakeCodePoint(text);
    characters.emplace_back(start, text.data());
  }
  return characters;
}

}  // namespace torvane
