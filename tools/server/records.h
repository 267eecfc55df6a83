#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/social_network.h"
#include "platform/sqlite/database.h"

namespace torvane {

struct LevelScore {
  int level = 0;  // Counted from 1 across all maps.
  int score = 0;
};

struct StatisticsUpload {
  struct Event {
    std::string level, time, action, info;
  };

  std::string user, platform, test, version, device, session, language, balance;
  std::vector<Event> events;
};

// Everything the server remembers, in one SQLite file. Safe to use from several threads; each operation is kept whole
// or throws DatabaseError.
class Records {
 public:
  explicit Records(const std::string& path);

  // Keeps each user's best score of a level.
  void AddScores(const std::string& user, const std::vector<LevelScore>& scores);
  std::vector<LevelScore> Scores(const std::string& user);
  std::optional<int> Score(const std::string& user, int level);
  // The highest level won, or 0.
  int MaxLevel(const std::string& user);

  // Credits the social id with what the install won before logging in. Returns whether the id was new.
  bool LogIn(const std::string& social_id, const std::string& install_id);

  void AddStatistics(const StatisticsUpload& upload);
  void AddShare(const std::string& user, const SharePost& post);
  void AddInvitation(const std::string& user, const GameRequest& request);

 private:
  void KeepBest(const std::string& user, LevelScore score);

  std::recursive_mutex mutex_;
  Database database_;
};

}  // namespace torvane
