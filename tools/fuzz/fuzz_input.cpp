/*
 * Spends the fuzzer's bytes on choices and turns them into edits of a document. Every choice takes
 * bytes from the front of the same remaining input, so the order of the calls decides what each
 * byte means.
 */
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <vector>

#include "soak/world/garbage.h"

namespace torvane {
namespace {

enum class EditKind { kOddValue, kOtherValue, kAnyValue, kSplice, kDropTag, kRepeatTag, kCount };

// From the last "<" at or before that place to its ">"; empty when there is none.
std::string_view TagAt(std::string_view document, std::size_t at) {
  const std::size_t begin = std::min(document.rfind('<', at), at);
  // Without a ">", npos + 1 wraps to 0 and the tag comes out empty.
  return document.substr(begin, std::max(document.find('>', begin) + 1, begin) - begin);
}

}  // namespace

std::size_t FuzzInput::Below(std::size_t count) {
  std::size_t value = 0;
  // Takes just enough bytes to cover `count`: one for 6, two for 300, none for 1. The bytes 1 and
  // 2 with a count of 300 give 258. `count` must not be 0.
  for (std::size_t range = 1; range < count && !rest_.empty(); range <<= 8) {
    value = value << 8 | static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
  }
  return value % count;
}

void FuzzInput::Edit(std::string& document) {
  const auto replace = [&document](std::string_view part, std::string_view text) {
    // `part` must point into the document. `text` may do so too, hence its copy before the
    // document changes.
    document.replace(part.data() - document.data(), part.size(), std::string(text));
  };
  const auto kind = static_cast<EditKind>(Below(static_cast<std::size_t>(EditKind::kCount)));
  // A document without values turns these kinds into a splice.
  if (const std::vector<std::string_view> values = ValuesOf(document); kind < EditKind::kSplice && !values.empty()) {
    const std::string_view value = values[Below(values.size())];
    if (kind == EditKind::kOddValue) return replace(value, OddValues()[Below(OddValues().size())]);
    return replace(value, kind == EditKind::kOtherValue ? values[Below(values.size())] : Bytes());
  }
  const std::size_t at = Below(document.size() + 1);
  const std::string_view tag = TagAt(document, at);
  if (kind == EditKind::kDropTag) return replace(tag, "");
  // The empty start of the tag is replaced, which inserts a copy before it.
  if (kind == EditKind::kRepeatTag) return replace(tag.substr(0, 0), tag);
  const std::string_view cut = std::string_view(document).substr(at, Below(256));
  replace(cut, Bytes());
}

std::string_view FuzzInput::Bytes() {
  const std::size_t length = Below(32);
  const std::string_view bytes = rest_.substr(0, length);
  rest_.remove_prefix(bytes.size());
  return bytes;
}

}  // namespace torvane
