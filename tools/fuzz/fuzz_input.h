#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace torvane {

// The fuzzer's bytes, read as a series of choices. They are spent on edits to well-formed documents, which gets far
// deeper into the game than bytes that have to become XML or JSON by luck. Once they run out, every choice is 0.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

  bool IsSpent() const { return rest_.empty(); }
  // From 0 to count - 1.
  std::size_t Below(std::size_t count);

  // Makes one edit: replaces a value, splices bytes in anywhere, or drops or repeats an XML tag.
  void Edit(std::string& document);

 private:
  std::string_view Bytes();

  std::string_view rest_;
};

}  // namespace torvane
