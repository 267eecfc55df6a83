/*
 * Spoils a document so that its readers meet bad input. Garble may swap it for another, cut it,
 * change one byte, or put odd values in place of those that ValuesOf finds.
 */
#include "soak/world/garbage.h"

#include <algorithm>

#include "soak/world/chance.h"

namespace torvane {
namespace {

constexpr std::string_view kOddValues[] = {
    "",     "0",     "1",     "2",     "3",   "-1",         "0.5",         "61",         "361",
    "999",  "1e30",  "-1e30", "1e-30", "nan", "2147483647", "-2147483647", "4294967296", "9007199254740992",
    "true", "false", "null",  "[]",    "{}",  "[[]]",       "100000",      "1000000",    "\xFF\xC0"};

constexpr std::string_view kOtherDocuments[] = {"", "null", "[]", "{}", "<data/>", "<html><h1>Bad Gateway</h1></html>"};

}  // namespace

std::vector<std::string_view> ValuesOf(std::string_view document) {
  std::vector<std::string_view> values;
  // From {"a":-1.5} this takes a and -1.5. It knows no syntax beyond quotes and digits, so the 1
  // in a bare h1 counts too.
  for (std::size_t at = 0; (at = document.find_first_of("\"-0123456789", at)) != std::string_view::npos;) {
    const bool quoted = document[at] == '"';
    at += quoted;
    // An unclosed quote or a number at the very end finds no end, and min turns that into the
    // document's size.
    const std::size_t end =
        std::min(quoted ? document.find('"', at) : document.find_first_not_of("-.0123456789", at), document.size());
    values.push_back(document.substr(at, end - at));
    at = end + quoted;
  }
  return values;
}

std::span<const std::string_view> OddValues() { return kOddValues; }

std::string Garble(std::string document, Random& random) {
  if (document.empty() || OneIn(random, 8)) return std::string(AnyOf(random, kOtherDocuments));
  const int anywhere = random.Below(static_cast<int>(document.size()));
  if (OneIn(random, 8)) return document.substr(0, anywhere);
  if (OneIn(random, 8)) return document.replace(anywhere, 1, 1, static_cast<char>(random.Below(256)));
  do {
    // Found anew each round, since the replacement below invalidates the views.
    const std::vector<std::string_view> values = ValuesOf(document);
    if (values.empty()) break;
    const std::string_view value = AnyOf(random, values);
    // The view points into the document, so the difference is its offset.
    document.replace(value.data() - document.data(), value.size(), AnyOf(random, kOddValues));
  } while (OneIn(random, 2));
  return document;
}

}  // namespace torvane
