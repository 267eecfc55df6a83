#include "online/friend_name.h"

#include <string>
#include <vector>

#include "engine/utf8.h"

namespace torvane {
namespace {

// The font has no single character for it.
constexpr std::string_view kEllipsis = "...";

bool Fits(const TextField& field, double smallest_size, int max_lines) {
  const TextLayout& layout = field.Layout();
  return layout.size >= smallest_size && layout.line_count <= max_lines;
}

}  // namespace

void FitName(TextField& field, std::string_view name, const NameFit& fit) {
  field.SetFontSize(fit.size);
  field.SetText(name);
  if (Fits(field, fit.smallest_size, fit.max_lines)) return;

  // At the smallest size, a text that fits is one that has not shrunk. The whole name is tried at it first: where a
  // list is drawn small that size lies above the name's own, and elsewhere the steps by which a text shrinks may pass
  // over it.
  field.SetFontSize(fit.smallest_size);
  field.SetText(name);
  if (Fits(field, fit.smallest_size, fit.max_lines)) return;
  const std::vector<std::string> characters = SplitCharacters(name);
  std::string kept(name);
  for (auto count = characters.size(); count > 0; --count) {
    kept.resize(kept.size() - characters[count - 1].size());
    const std::size_t end = kept.find_last_not_of(' ');
    field.SetText(kept.substr(0, end == std::string::npos ? 0 : end + 1) + std::string(kEllipsis));
    if (Fits(field, fit.smallest_size, fit.max_lines)) return;
  }
}

}  // namespace torvane
