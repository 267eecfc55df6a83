#include "online/friend_name.h"

#include <string>
#include <vector>

#include "engine/utf8.h"

namespace torvane {
namespace {

// The font has no single character for it.
constexpr std::string_view kEllipsis = "...";

bool FitsUnshrunk(const TextField& field) { return field.Layout().size >= field.format().size; }

}  // namespace

void FitName(TextField& field, std::string_view name, double size, double smallest_size) {
  field.SetFontSize(size);
  field.SetText(name);
  if (field.Layout().size >= smallest_size) return;

  field.SetFontSize(smallest_size);
  const std::vector<std::string> characters = SplitCharacters(name);
  std::string kept;
  for (const std::string& character : characters) kept += character;
  for (auto count = characters.size(); count > 0; --count) {
    kept.resize(kept.size() - characters[count - 1].size());
    const std::size_t end = kept.find_last_not_of(' ');
    field.SetText(kept.substr(0, end == std::string::npos ? 0 : end + 1) + std::string(kEllipsis));
    if (FitsUnshrunk(field)) return;
  }
}

}  // namespace torvane
