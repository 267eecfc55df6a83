/*
 * Keeps typed values as JSON text under their keys and checks their shape on the way back. Read
 * parses the text, picks the Decode for the key's type and reports a failure as absent, so callers
 * treat a missing value and a broken one alike. Write picks the Encode and hands its text to the
 * store. A Decode must accept what the Encode of its type prints, so change the two together.
 */
#include "shell/save_store.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/store.h"

namespace torvane {
namespace {

using nlohmann::json;

// Each Decode says whether the JSON had the shape of its type.

bool Decode(const json& stored, std::int64_t& value) {
  // Up to 2 to the power 53 a double holds whole numbers exactly, and the cast below stays in
  // range. Fractions are cut off: 2.7 reads as 2.
  constexpr double kLargestExact = 0x1p53;
  if (!stored.is_number() || std::abs(stored.get<double>()) > kLargestExact) return false;
  value = static_cast<std::int64_t>(stored.get<double>());
  return true;
}

bool Decode(const json& stored, int& value) {
  std::int64_t wide = 0;
  if (!Decode(stored, wide) || std::abs(wide) > std::numeric_limits<int>::max()) return false;
  value = static_cast<int>(wide);
  return true;
}

bool Decode(const json& stored, bool& value) {
  if (stored.is_boolean()) value = stored.get<bool>();
  return stored.is_boolean();
}

bool Decode(const json& stored, std::string& value) {
  if (stored.is_string()) value = stored.get<std::string>();
  return stored.is_string();
}

bool Decode(const json& stored, LevelProgress& row) {
  // Encode prints the flag as 0 or 1, which the Decode for bool would refuse. A saved [1,5,-20]
  // reads as open, 3 stars, score 0.
  int open = 0;
  if (!stored.is_array() || stored.size() != 3) return false;
  if (!Decode(stored[0], open) || !Decode(stored[1], row.stars) || !Decode(stored[2], row.score)) return false;
  row = {.open = open != 0, .stars = std::clamp(row.stars, 0, 3), .score = std::max(row.score, 0)};
  return true;
}

bool Decode(const json& stored, OfferRecord& record) {
  // Each contains comes first, because indexing a const JSON object by a missing key is undefined.
  return stored.contains("showed") && Decode(stored["showed"], record.showed) && stored.contains("started_time") &&
         Decode(stored["started_time"], record.started_time);
}

bool Decode(const json& stored, Pocket& pocket) {
  return stored.is_array() && stored.size() == 4 &&
         (stored[0].is_null() || Decode(stored[0], pocket.level.emplace())) && Decode(stored[1], pocket.time) &&
         Decode(stored[2], pocket.action) && Decode(stored[3], pocket.info);
}

// A damaged entry reads as a new one and keeps its place, so that it does not take the rest of its list with it.
template <typename T>
bool Decode(const json& stored, std::vector<T>& list) {
  if (!stored.is_array()) return false;
  for (const json& entry : stored) {
    T value{};
    if (Decode(entry, value)) {
      list.push_back(std::move(value));
    } else if (!std::is_same_v<T, Pocket>) {
      // A progress row's index is its map or level, so a gap would shift those after it; a damaged
      // Pocket is left out instead. The entry is made anew because a failed Decode may have filled
      // part of value.
      list.emplace_back();
    }
  }
  return true;
}

template <typename T>
bool Decode(const json& stored, std::map<std::string, T, std::less<>>& table) {
  if (!stored.is_object()) return false;
  for (const auto& [id, entry] : stored.items()) {
    if (T value{}; Decode(entry, value)) table.emplace(id, value);
  }
  return true;
}

template <typename T>
bool IsPresent(const T& value) {
  // Lists and tables count as present even when empty.
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) return value != T{};
  return true;
}

// Types without an overload of their own convert to json here. Bytes that are not valid UTF-8 are
// replaced, where the default handler would throw.
std::string Encode(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string Encode(const OfferTable& table) {
  json stored = json::object();
  for (const auto& [id, record] : table)
    stored[id] = {{"showed", record.showed}, {"started_time", record.started_time}};
  return Encode(stored);
}

std::string Encode(const std::vector<Pocket>& pockets) {
  json stored = json::array();
  for (const auto& [level, time, action, info] : pockets) {
    stored.push_back(json::array({level ? json(*level) : json(), time, action, info}));
  }
  return Encode(stored);
}

// Printed directly: the table has hundreds of rows and goes into every flush.
std::string Encode(const ProgressTable& table) {
  std::string text = "[";
  for (const auto& map : table) {
    text += &map == table.data() ? "[" : ",[";
    for (const LevelProgress& row : map) {
      fmt::format_to(std::back_inserter(text), "{}[{:d},{},{}]", &row == map.data() ? "" : ",", row.open, row.stars,
                     row.score);
    }
    text += ']';
  }
  return text + ']';
}

}  // namespace

template <typename T>
std::optional<T> SaveStore::Read(SaveKey<T> key) const {
  const std::optional<std::string> text = store_.Get(key.name);
  // With exceptions off, malformed text parses to a discarded value, which Decode refuses.
  if (T value{}; text && Decode(json::parse(*text, nullptr, false), value) && IsPresent(value)) return value;
  return std::nullopt;
}

template <typename T>
void SaveStore::Write(SaveKey<T> key, const std::type_identity_t<T>& value) {
  store_.Set(key.name, Encode(value));
}

bool SaveStore::Flush() {
  for (const auto& [name, write] : bound_) write();
  return store_.Flush();
}

// Read and Write are defined in this file, so a key of a new type links only once that type is
// listed below.
#define TORVANE_STORED_TYPE(T)                                 \
  template std::optional<T> SaveStore::Read(SaveKey<T>) const; \
  template void SaveStore::Write(SaveKey<T>, const T&)

TORVANE_STORED_TYPE(bool);
TORVANE_STORED_TYPE(int);
TORVANE_STORED_TYPE(std::int64_t);
TORVANE_STORED_TYPE(std::string);
TORVANE_STORED_TYPE(std::vector<int>);
TORVANE_STORED_TYPE(std::vector<Pocket>);
TORVANE_STORED_TYPE(CountTable);
TORVANE_STORED_TYPE(OfferTable);
TORVANE_STORED_TYPE(ProgressTable);

}  // namespace torvane
