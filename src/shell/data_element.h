#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "shell/booster_id.h"
#include "shell/game_data_parser.h"
#include "shell/level_data.h"

namespace torvane {

// What the names in a game data document are checked against.
struct DataContext {
  const AssetCatalogue& assets;
  const StringTable& ru;
  const StringTable& en;
};

// The values that a number may take, both ends included. The limits leave the game's sums room within an int.
struct Range {
  int min = 0;
  int max = 0;
};
inline constexpr Range kCountRange{0, 1'000'000};
inline constexpr Range kPeriodRange{1, 100'000'000};
inline constexpr Range kPositionRange{-100'000, 100'000};

template <class Value, std::size_t kCount>
using Choices = std::array<std::pair<std::string_view, Value>, kCount>;

// An element of a game data document, for the parsers. An absent element or attribute reads as empty text or 0.
// Each read also checks its value, and throws a DataError that names the element's path and the attribute.
class DataElement {
 public:
  DataElement(pugi::xml_node node, const DataContext& context) : node_(node), context_(&context) {}

  DataElement Child(const char* name) const;

  // What `parse` makes of each child of this name, in document order.
  template <class Parse>
  auto List(const char* name, Parse parse) const {
    std::vector<std::invoke_result_t<Parse, const DataElement&>> values;
    for (const pugi::xml_node child : node_.children(name)) values.push_back(parse(DataElement(child, *context_)));
    return values;
  }

  std::string_view View(const char* attribute) const { return node_.attribute(attribute).value(); }
  std::string Text(const char* attribute) const { return std::string(View(attribute)); }
  bool Flag(const char* attribute) const { return View(attribute) == "true"; }

  // Cuts off any fraction.
  int Int(const char* attribute, Range range = kCountRange) const;
  double Real(const char* attribute, Range range = kCountRange) const;

  // Nine numbers separated by commas.
  std::array<int, kBoardSize> Row(const char* attribute, Range range) const;

  template <class Value, std::size_t kCount>
  Value OneOf(const char* attribute, const Choices<Value, kCount>& choices) const {
    for (const auto& [text, value] : choices) {
      if (text == View(attribute)) return value;
    }
    Reject(attribute, "is not one of the values allowed here");
  }

  BoosterId Booster(const char* attribute) const;

  // The name of a picture in the common atlas.
  std::string Picture(const char* attribute) const;
  std::string Bitmap(const char* attribute) const;

  // The imagePath of a descriptor that holds `region`.
  std::string Descriptor(const char* attribute, std::string_view region) const;

  // An id that both string tables hold.
  std::string StringId(const char* attribute) const;
  void RequireString(std::string_view id) const;

  // The element as a whole, read as an emitter.
  ParticleConfig Particles() const;

  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void Reject(const char* attribute, std::string_view problem) const;

 private:
  double Number(const char* attribute, std::string_view text) const;
  double Within(const char* attribute, double value, Range range) const;

  pugi::xml_node node_;
  const DataContext* context_;
  std::string absent_path_;  // Stands in for the path of an element that the document lacks.
};

}  // namespace torvane
