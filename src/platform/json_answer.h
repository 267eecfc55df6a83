#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/social_network.h"

namespace torvane {

// Readers for JSON that came over the network. None throws, whatever the text or the types in it.

// The answer as an object, or null when it is anything else or too large to parse within a frame.
nlohmann::json ParseAnswer(std::string_view text);

// The member of an object, or null.
const nlohmann::json& Member(const nlohmann::json& object, std::string_view name);

// Servers send a value as a string or bare, as they please; these take either.
std::optional<std::string> AsText(const nlohmann::json& value);
std::optional<int> AsInt(const nlohmann::json& value);

// The address at picture.data.url of a social profile.
std::optional<std::string> PictureUrl(const nlohmann::json& profile);
// A social profile; only the id is required.
std::optional<SocialProfile> AsProfile(const nlohmann::json& value);
// The profiles in the list "data" of a graph answer, less the entries that are none.
std::optional<std::vector<SocialProfile>> AsProfileList(const nlohmann::json& answer);

}  // namespace torvane
