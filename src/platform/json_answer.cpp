/*
 * Reads loosely typed JSON, answering with null or an empty optional where a value does not fit.
 * ParseAnswer yields an object or null, Member looks values up in it, and the readers check a
 * value's type before converting it.
 */
#include "platform/json_answer.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/utf8.h"

namespace torvane {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxAnswerBytes = std::size_t{1} << 20;
constexpr int kLongestName = 100;  // Fitting an endless one into its box would stall a frame.

std::optional<double> AsReal(const json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  const char* end = text.data() + text.size();
  double real = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, real);
  // The whole string must be a number, so "12px" is refused and not read as 12.
  if (error != std::errc() || stop != end) return std::nullopt;
  return real;
}

}  // namespace

json ParseAnswer(std::string_view text) {
  if (text.size() > kMaxAnswerBytes) return nullptr;
  // With exceptions off, a syntax error yields a discarded value, which is no object either.
  json parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return nullptr;
  return parsed;
}

// Finds nothing in a value that is not an object, so calls can be nested without checks between
// them. The result refers into `object`, which must outlive it, or to a null that lasts.
const json& Member(const json& object, std::string_view name) {
  static const json kNull;
  const auto found = object.find(name);
  return found == object.end() ? kNull : *found;
}

std::optional<std::string> AsText(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number() || value.is_boolean()) return value.dump();
  return std::nullopt;
}

std::optional<int> AsInt(const json& value) {
  const std::optional<double> real = AsReal(value);
  // Converting a double beyond int's range is undefined, so the range is tested first; NaN fails
  // the test too. Fractions are cut off: "12.9" gives 12.
  if (real && std::abs(*real) <= std::numeric_limits<int>::max()) return static_cast<int>(*real);
  return std::nullopt;
}

std::optional<std::string> PictureUrl(const json& profile) {
  const json& url = Member(Member(Member(profile, "picture"), "data"), "url");
  return url.is_string() ? AsText(url) : std::nullopt;
}

std::optional<SocialProfile> AsProfile(const json& value) {
  const json& id = Member(value, "id");
  const std::string name = AsText(Member(value, "name")).value_or("");
  // AsText would turn a boolean into the text "true" or "false", which must not pass for an id.
  SocialProfile profile{.id = id.is_boolean() ? "" : AsText(id).value_or(""),
                        .name = std::string(FirstCharacters(name, kLongestName)),
                        .picture_url = PictureUrl(value).value_or("")};
  if (profile.id.empty()) return std::nullopt;
  return profile;
}

// Nothing means that there was no list; a list without a usable entry gives an empty vector.
std::optional<std::vector<SocialProfile>> AsProfileList(const json& answer) {
  const json& entries = Member(answer, "data");
  if (!entries.is_array()) return std::nullopt;
  std::vector<SocialProfile> profiles;
  for (const json& entry : entries) {
    if (auto profile = AsProfile(entry)) profiles.push_back(std::move(*profile));
  }
  return profiles;
}

}  // namespace torvane
