/*
 * Turns the raw text of an element's attributes into checked values. A checked read takes the text
 * from View, converts it or looks it up in the context, and returns it only if it passes;
 * otherwise Reject quotes the attribute, and Fail puts the element's path in front and throws.
 * Paths are worked out from the tree when something fails or is absent, not during ordinary reads.
 */
#include "shell/data_element.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/particle_xml.h"

namespace torvane {
namespace {

constexpr std::string_view kCommonAtlas = "common_atlas.png";

// As in XPath: "/data/loc[2]/quad[15]/cells" lies in the fifteenth level of the second map.
std::string PathOf(pugi::xml_node node) {
  // The document node above the root element ends the recursion here, and a null node gets an
  // empty path.
  if (node.type() != pugi::node_element) return "";
  int number = 0;
  for (pugi::xml_node sibling = node; sibling; sibling = sibling.previous_sibling(node.name())) ++number;
  // A lone child gets no index, but the first of several does, as in loc[1].
  const bool repeated = number > 1 || node.next_sibling(node.name());
  return fmt::format("{}/{}{}", PathOf(node.parent()), node.name(), repeated ? fmt::format("[{}]", number) : "");
}

// from_chars refuses leading spaces and Number refuses anything left after the digits, so a row
// written as "1, 2" needs this.
std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

DataElement DataElement::Child(const char* name) const {
  DataElement child(node_.child(name), *context_);
  // A child of an absent element extends the stored path: "/data/loc[2]/quad" becomes
  // "/data/loc[2]/quad/cells".
  if (!child.node_) child.absent_path_ = fmt::format("{}{}/{}", PathOf(node_), absent_path_, name);
  return child;
}

int DataElement::Int(const char* attribute, Range range) const {
  // The fraction goes before the check, so 5.9 passes a maximum of 5. The check goes before the
  // cast, which is undefined for a value that does not fit an int.
  return static_cast<int>(Within(attribute, std::trunc(Number(attribute, View(attribute))), range));
}

double DataElement::Real(const char* attribute, Range range) const {
  return Within(attribute, Number(attribute, View(attribute)), range);
}

std::array<int, kBoardSize> DataElement::Row(const char* attribute, Range range) const {
  std::string_view rest = View(attribute);
  if (std::ranges::count(rest, ',') != kBoardSize - 1) Reject(attribute, "does not hold nine values");
  std::array<int, kBoardSize> row{};
  for (int& value : row) {
    const std::string_view text = rest.substr(0, rest.find(','));
    value = static_cast<int>(Within(attribute, std::trunc(Number(attribute, text)), range));
    // The last value has no comma after it, so the cut is capped at what is left.
    rest.remove_prefix(std::min(text.size() + 1, rest.size()));
  }
  return row;
}

BoosterId DataElement::Booster(const char* attribute) const {
  const std::optional<BoosterId> id = BoosterIdFromText(View(attribute));
  if (!id) Reject(attribute, "is not a booster");
  return *id;
}

std::string DataElement::Picture(const char* attribute) const {
  if (!context_->assets.HasPicture(kCommonAtlas, View(attribute))) Reject(attribute, "is not in the common atlas");
  return Text(attribute);
}

std::string DataElement::Bitmap(const char* attribute) const {
  if (!context_->assets.HasBitmap(View(attribute))) Reject(attribute, "is not one of the game's bitmaps");
  return Text(attribute);
}

std::string DataElement::Descriptor(const char* attribute, std::string_view region) const {
  if (!context_->assets.HasPicture(View(attribute), region)) {
    Reject(attribute, fmt::format("is not an atlas with the picture \"{}\"", region));
  }
  return Text(attribute);
}

std::string DataElement::StringId(const char* attribute) const {
  RequireString(View(attribute));
  return Text(attribute);
}

void DataElement::RequireString(std::string_view id) const {
  if (!context_->ru.Has(id)) Fail(fmt::format("the Russian table lacks the string \"{}\"", id));
  if (!context_->en.Has(id)) Fail(fmt::format("the English table lacks the string \"{}\"", id));
}

ParticleConfig DataElement::Particles() const {
  try {
    return ParseParticleConfig(node_);
  } catch (const std::runtime_error& error) {
    Fail(error.what());
  }
}

void DataElement::Fail(std::string_view problem) const {
  throw DataError(fmt::format("game data at {}{}: {}", PathOf(node_), absent_path_, problem));
}

void DataElement::Reject(const char* attribute, std::string_view problem) const {
  Fail(fmt::format("{}=\"{}\" {}", attribute, View(attribute), problem));
}

double DataElement::Number(const char* attribute, std::string_view text) const {
  text = Trimmed(text);
  // Within still sees this 0, so an absent attribute fails a range that starts at 1.
  if (text.empty()) return 0;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops without an error at the first character it cannot use, hence the test of
  // `end`, which catches "12px". NaN has to go here, since it would pass both comparisons in
  // Within.
  if (error != std::errc() || end != text.data() + text.size() || std::isnan(value)) {
    Reject(attribute, "is not a number");
  }
  return value;
}

double DataElement::Within(const char* attribute, double value, Range range) const {
  if (value < range.min || value > range.max) {
    Reject(attribute, fmt::format("is outside the range {} to {}", range.min, range.max));
  }
  return value;
}

}  // namespace torvane
