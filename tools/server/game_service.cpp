/*
 * Answers the game's web service: each operation checks a JSON message, reads or changes the
 * Records and returns a JSON answer. The small readers at the top throw BadRequest for a value of
 * the wrong type, size or range. Operations that store something read all they need from the
 * message first, so a malformed one changes nothing. GameOperations hands out the table that ties
 * each path to its function.
 */
#include "server/game_service.h"

#include "platform/json_answer.h"
#include "server/form.h"
#include "server/records.h"

namespace torvane {
namespace {

using nlohmann::json;

// Far above what the game sends. Each event is stored with all the texts of its upload, so one request could otherwise
// fill the disk.
constexpr std::size_t kMaxTextBytes = 1024;
// Bounds the rows of one upload, as the limit above bounds each text.
constexpr std::size_t kMaxEvents = 1000;

// The game sends every value as a string.
std::string Text(const json& object, const std::string& name) {
  const json& value = Member(object, name);
  if (!value.is_string()) throw BadRequest("expected a string " + name);
  std::string text = value.get<std::string>();
  if (text.size() > kMaxTextBytes) throw BadRequest("too long a text in " + name);
  return text;
}

// For ids that records are stored or looked up under, where an empty one would lump players
// together. The ids in lists of friends are read with Text and may be empty.
std::string Id(const json& object, const std::string& name) {
  std::string id = Text(object, name);
  if (id.empty()) throw BadRequest("expected an id in " + name);
  return id;
}

// Accepts one spelling per number, from `least` up. Turning the number back into text must give
// the same text, so "7" passes, but "07" and "+7" do not.
int Number(const json& object, const std::string& name, int least) {
  const std::string text = Text(object, name);
  const std::optional<int> number = AsInt(text);
  if (!number || *number < least || std::to_string(*number) != text) throw BadRequest("bad number in " + name);
  return *number;
}

const json& List(const json& object, const std::string& name) {
  const json& value = Member(object, name);
  if (!value.is_array()) throw BadRequest("expected a list " + name);
  return value;
}

// Levels count from 1, while a score may be 0.
LevelScore ReadLevelScore(const json& object) { return {Number(object, "Level", 1), Number(object, "Score", 0)}; }

json PostStatistics(Records& records, const json& message) {
  StatisticsUpload upload{.user = Text(message, "User"),
                          .platform = Text(message, "Version"),
                          .test = Text(message, "Test"),
                          .version = Text(message, "ResVer"),
                          .device = Text(message, "Device"),
                          .session = Text(message, "Session"),
                          .language = Text(message, "TMXVer"),
                          .balance = Text(message, "BalVer")};
  const json& events = List(message, "Messages");
  // Checked before the loop, so that an oversized list is refused without copying its events.
  if (events.size() > kMaxEvents) throw BadRequest("too many Messages");
  for (const json& event : events) {
    upload.events.push_back({Text(event, "Level"), Text(event, "Time"), Text(event, "Action"), Text(event, "Loc")});
  }
  records.AddStatistics(upload);
  return json::object();
}

json FriendsState(Records& records, const json& message) {
  json progress = json::array();
  for (const json& entry : List(message, "Friends")) {
    const std::string id = Text(entry, "FBID");
    // Each entry sent gets an entry back, in the same order. The key starts with a small letter
    // here but with a capital in the answer of FbLogin, and the client depends on the spelling.
    progress.push_back({{"FBID", id}, {"maxLevel", records.MaxLevel(id)}});
  }
  return {{"FriendsProgress", progress}};
}

json LevelState(Records& records, const json& message) {
  const int level = Number(message, "Level", 1);
  json scores = json::array();
  for (const json& entry : List(message, "Friends")) {
    const std::string id = Text(entry, "FBID");
    // Friends without a score on this level are left out, so the answer can be shorter than the
    // list sent.
    if (const auto score = records.Score(id, level)) scores.push_back({{"FBID", id}, {"Score", *score}});
  }
  return {{"FriendsScore", scores}};
}

json PostScore(Records& records, const json& message) {
  records.AddScores(Id(message, "User"), {ReadLevelScore(message)});
  return json::object();
}

json FbLogin(Records& records, const json& message) {
  const std::string social_id = Id(message, "FBID");
  // Logging in comes before MaxLevel is asked for, so that the answer reflects the records after
  // the log-in. Only the social id must not be empty; UserID may be.
  const bool is_new = records.LogIn(social_id, Text(message, "UserID"));
  return {{"FBIDIsNew", is_new}, {"MaxLevel", records.MaxLevel(social_id)}};
}

json ReceiveProgress(Records& records, const json& message) {
  json progress = json::array();
  for (const auto [level, score] : records.Scores(Id(message, "User"))) {
    progress.push_back({{"Level", level}, {"Score", score}});
  }
  return {{"Progress", progress}};
}

json PostProgress(Records& records, const json& message) {
  std::vector<LevelScore> scores;
  // All entries are read before any is stored: a bad third entry keeps the first two out as well.
  for (const json& entry : List(message, "Progress")) scores.push_back(ReadLevelScore(entry));
  records.AddScores(Id(message, "User"), scores);
  return json::object();
}

constexpr GameOperation kOperations[] = {
    {"/Production/Torvane/PostDataWithSession.php", PostStatistics},
    {"/Torvane/friendsState.php", FriendsState},
    {"/Torvane/levelState.php", LevelState},
    {"/Torvane/postScore.php", PostScore},
    {"/Torvane/fbLogin.php", FbLogin},
    {"/Torvane/receiveProgress.php", ReceiveProgress},
    {"/Torvane/postProgress.php", PostProgress},
};

}  // namespace

// The span points into a constant array that lasts as long as the program, so callers may keep it.
std::span<const GameOperation> GameOperations() { return kOperations; }

}  // namespace torvane
