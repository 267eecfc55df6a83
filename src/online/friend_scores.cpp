/*
 * Requests friends and their scores, and turns the answers into what the map and level screens
 * show. GetFriends hands a capped list to the map, while GetFriendsServer and AskScore send ids
 * and pass the JSON to a response function that checks it before a screen sees it. The screens are
 * read from Config inside the callbacks and skipped when null, since one may have gone by the time
 * an answer comes.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/utf8.h"
#include "online/score_panel.h"
#include "online/web_service.h"
#include "platform/json_answer.h"
#include "platform/social_network.h"
#include "shell/config.h"
#include "shell/screens.h"

namespace torvane {
namespace {

using nlohmann::json;

// Each friend costs a download and a row on the screen, so an absurd answer is cut short.
constexpr std::ptrdiff_t kMaxFriends = 500;
constexpr int kLongestScore = 100;  // Fitting an endless one into its box would stall a frame.

// A score is shown as it came, and ordered by the number that it reads as; one that is no number is left out.
std::optional<FriendScore> AsFriendScore(const json& entry) {
  const std::optional<std::string> id = AsText(Member(entry, "FBID"));
  const std::optional<std::string> shown = AsText(Member(entry, "Score"));
  if (!id || !shown) return std::nullopt;
  double value = 0;
  const char* end = shown->data() + shown->size();
  const auto [stop, error] = std::from_chars(shown->data(), end, value);
  // The whole text must be the number: "12abc" stops at the "a" and is dropped. from_chars also
  // accepts "inf" and "nan", which would upset the ordering, hence the finiteness test.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return FriendScore{*id, std::string(FirstCharacters(*shown, kLongestScore)), value};
}

template <typename Friend>
Message IdList(const std::vector<Friend>& friends) {
  // Starting from an explicit array keeps an empty list an array in the message, not null.
  Message ids = Message::array();
  for (const Friend& person : friends) ids.push_back({{"FBID", person.id}});
  return ids;
}

void FrProgressResponse(const json& answer) {
  const json& entries = Member(answer, "FriendsProgress");
  if (!entries.is_array() || !Config::map) return;
  std::vector<int> max_levels;
  // An entry without a readable level counts as 0 and keeps its place in the list.
  for (const json& entry : entries) max_levels.push_back(AsInt(Member(entry, "maxLevel")).value_or(0));
  Config::map->FriendsData(max_levels);
}

void LevelStateResponse(const json& answer, int level) {
  const json& entries = Member(answer, "FriendsScore");
  if (!entries.is_array()) return;
  std::vector<FriendScore> scores;
  for (const json& entry : entries) {
    std::optional<FriendScore> score = AsFriendScore(entry);
    // The cap counts usable scores, so dropped entries take up no room.
    if (score && std::ssize(scores) < kMaxFriends) scores.push_back(std::move(*score));
  }
  if (Config::map) CreateLevelScore(*Config::map, level, scores);
  if (Config::lvl) CreateLevelScore(*Config::lvl, level, scores);
}

}  // namespace

void Config::GetFriends() {
  services->social.RequestFriends("picture,name,id,scores", lifetime, [](const std::vector<SocialProfile>& friends) {
    if (map) map->CreateFriends({friends.begin(), friends.begin() + std::min(std::ssize(friends), kMaxFriends)});
  });
}

void Config::GetFriendsServer(const std::vector<SocialProfile>& friends) {
  if (friends.empty()) return GetAllFriends();
  CallWebService("friendsState", {{"Friends", IdList(friends)}}, FrProgressResponse);
}

void Config::AskScore(int level, const std::vector<FriendRow>& friends) {
  Message ids = IdList(friends);
  ids.push_back({{"FBID", fb_id}});
  CallWebService("levelState", {{"Level", std::to_string(level)}, {"Friends", ids}},
                 [level](const json& answer) { LevelStateResponse(answer, level); });
}

void Config::SendFbLevel(int level, int score) {
  // The text "null" counts as no id, just like an empty one, and the score then goes out under the
  // device id.
  const std::string& user = fb_id.empty() || fb_id == "null" ? device_id : fb_id;
  if (user.empty()) return;
  CallWebService("postScore", {{"User", user}, {"Level", std::to_string(level)}, {"Score", std::to_string(score)}});
}

}  // namespace torvane
