#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvane {

// Takes the first character off a text that is not empty. A malformed sequence reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

// At most the first `count` characters.
std::string_view FirstCharacters(std::string_view text, int count);

// The characters of a UTF-8 text, each as a string of its own.
std::vector<std::string> SplitCharacters(std::string_view text);

}  // namespace torvane
