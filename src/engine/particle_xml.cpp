/*
 * Builds a particle config from the children of an XML element, reading attribute by attribute
 * over the defaults of ParticleConfig. Text that is malformed or out of range throws a
 * runtime_error naming the element, child, attribute and text, so a caller gets a complete config
 * or none.
 */
#include "engine/particle_xml.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace torvane {
namespace {

// Also caps max_particles, for which the emitter reserves memory up front.
constexpr double kLargest = 10'000;

template <typename T, typename... Format>
bool ParseWhole(std::string_view text, T& value, Format... format) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, format...);
  // from_chars stops at the first character it cannot use, so the pointer check is what refuses
  // "12px", or "1.5" for an int.
  return result.ec == std::errc() && result.ptr == end;
}

// Each Read leaves its value alone when the attribute is absent.
class Reader {
 public:
  explicit Reader(pugi::xml_node element) : element_(element) {}

  template <typename T>
  void Read(const char* child, const char* attribute, T& value, double lowest = -kLargest) const {
    const std::string_view text = Text(child, attribute);
    if (text.empty()) return;
    // The range test is negated as a whole because from_chars accepts "nan", which fails both
    // comparisons and so is refused.
    if (!ParseWhole(text, value) || !(value >= lowest && value <= kLargest)) Refuse(child, attribute);
  }

  void Read(const char* child, ParticleConfig::Spread& spread, double lowest = -kLargest) const {
    Read(child, "value", spread.value, lowest);
    // `lowest` limits the value alone, not the spread: a life of 1 with variance 2 passes and may
    // be drawn as -1, which Emit raises to one step.
    Read(child, "variance", spread.variance, 0);
  }

  void ReadColor(const char* attribute, Color& color) const {
    const std::string_view text = Text("color", attribute);
    if (text.empty()) return;
    // Nine characters are a # with eight digits, the last two being alpha.
    const bool has_alpha = text.size() == 9;
    std::uint32_t hex = 0;
    if (text[0] != '#' || (text.size() != 7 && !has_alpha) || !ParseWhole(text.substr(1), hex, 16)) {
      Refuse("color", attribute);
    }
    // "#FF800040" gives the colour FF8000 and an alpha of 64 / 255, about 0.25. Alpha is set
    // second because this assignment replaces the whole colour.
    color = Rgb(has_alpha ? hex >> 8 : hex);
    if (has_alpha) color.a = static_cast<float>(hex & 0xFF) / 255;
  }

  Blend ReadBlend() const {
    const std::string_view mode = Text("blend", "mode");
    if (mode == "additive") return Blend::kAdditive;
    if (!mode.empty() && mode != "normal") Refuse("blend", "mode");
    return Blend::kNormal;
  }

 private:
  std::string_view Text(const char* child, const char* attribute) const {
    // pugixml answers a missing child or attribute with an empty handle whose value is "", so
    // absent and empty look alike to the callers. The view points into the document's own memory.
    return element_.child(child).attribute(attribute).value();
  }

  [[noreturn]] void Refuse(const char* child, const char* attribute) const {
    throw std::runtime_error(
        fmt::format("{}: bad {} {} \"{}\"", element_.name(), child, attribute, Text(child, attribute)));
  }

  pugi::xml_node element_;
};

}  // namespace

ParticleConfig ParseParticleConfig(const pugi::xml_node& element) {
  const Reader reader(element);
  ParticleConfig config;
  reader.Read("emission", "rate", config.rate, 0);
  reader.Read("emission", "max", config.max_particles, 0);
  reader.Read("lifetime", config.life, 0);
  reader.Read("position", "x_variance", config.x_variance, 0);
  reader.Read("position", "y_variance", config.y_variance, 0);
  reader.Read("angle", config.angle);
  reader.Read("speed", config.speed);
  reader.Read("gravity", "x", config.gravity_x);
  reader.Read("gravity", "y", config.gravity_y);
  reader.Read("size", "start", config.start_size, 0);
  reader.Read("size", "end", config.end_size, 0);
  reader.Read("size", "variance", config.size_variance, 0);
  reader.Read("spin", config.spin);
  reader.ReadColor("start", config.start_color);
  reader.ReadColor("end", config.end_color);
  config.blend = reader.ReadBlend();
  return config;
}

}  // namespace torvane
