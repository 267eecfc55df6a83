/*
 * Keeps scores, logins, statistics, shares and invitations in five SQLite tables. Each public
 * operation holds the mutex for its whole length, and those that can write several rows do so in
 * one transaction. Scores from uploads and from logins both pass through KeepBest, so a stored
 * score can rise but not fall.
 */
#include "server/records.h"

namespace torvane {
namespace {

// An existing table is left as it is, so new columns here do not reach a database made earlier.
// The inserts below are positional and depend on this column order.
constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS scores(user TEXT, level INTEGER, score INTEGER, PRIMARY KEY(user, level))",
    "CREATE TABLE IF NOT EXISTS logins(social_id TEXT PRIMARY KEY)",
    ("CREATE TABLE IF NOT EXISTS statistics(user TEXT, platform TEXT, test TEXT, version TEXT, device TEXT,"
     " session TEXT, language TEXT, balance TEXT, level TEXT, time TEXT, action TEXT, info TEXT)"),
    "CREATE TABLE IF NOT EXISTS shares(user TEXT, title TEXT, caption TEXT, description TEXT, link TEXT, picture TEXT)",
    "CREATE TABLE IF NOT EXISTS invitations(user TEXT, title TEXT, message TEXT, recipients TEXT)",
};

}  // namespace

Records::Records(const std::string& path) : database_(path) {
  for (const char* table : kTables) database_.Run(table);
}

void Records::AddScores(const std::string& user, const std::vector<LevelScore>& scores) {
  const std::scoped_lock lock(mutex_);
  database_.Transact([&] {
    for (const LevelScore& score : scores) KeepBest(user, score);
  });
}

std::vector<LevelScore> Records::Scores(const std::string& user) {
  const std::scoped_lock lock(mutex_);
  std::vector<LevelScore> scores;
  for (const auto& row : database_.Run("SELECT level, score FROM scores WHERE user = ? ORDER BY level", {user})) {
    scores.push_back({std::stoi(row[0]), std::stoi(row[1])});
  }
  return scores;
}

std::optional<int> Records::Score(const std::string& user, int level) {
  const std::scoped_lock lock(mutex_);
  const auto rows = database_.Run("SELECT score FROM scores WHERE user = ? AND level = ?", {user, level});
  // No row means no result: KeepBest does not store a score of 0.
  if (rows.empty()) return std::nullopt;
  return std::stoi(rows[0][0]);
}

int Records::MaxLevel(const std::string& user) {
  const std::scoped_lock lock(mutex_);
  // An aggregate without GROUP BY yields one row even for an unknown user, so the indexing holds;
  // its MAX is then NULL, which becomes 0.
  return std::stoi(database_.Run("SELECT IFNULL(MAX(level), 0) FROM scores WHERE user = ?", {user})[0][0]);
}

bool Records::LogIn(const std::string& social_id, const std::string& install_id) {
  // MaxLevel and Scores lock again on this thread, which is why the mutex is recursive.
  const std::scoped_lock lock(mutex_);
  bool is_new = false;
  database_.Transact([&] {
    // RETURNING gives a row only for an actual insert, so a known id leaves the result empty.
    const bool first = !database_.Run("INSERT OR IGNORE INTO logins VALUES(?) RETURNING 1", {social_id}).empty();
    // An id that already has scores is not new, even at its first login. This has to be asked
    // before the loop below, which may give the id scores of the install's.
    is_new = first && MaxLevel(social_id) == 0;
    for (const LevelScore& score : Scores(install_id)) KeepBest(social_id, score);
  });
  return is_new;
}

void Records::AddStatistics(const StatisticsUpload& upload) {
  const std::scoped_lock lock(mutex_);
  database_.Transact([&] {
    // One row per event, with the upload's common fields repeated in each; an upload without
    // events stores nothing.
    for (const StatisticsUpload::Event& event : upload.events) {
      database_.Run("INSERT INTO statistics VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {upload.user, upload.platform, upload.test, upload.version, upload.device, upload.session,
                     upload.language, upload.balance, event.level, event.time, event.action, event.info});
    }
  });
}

void Records::AddShare(const std::string& user, const SharePost& post) {
  const std::scoped_lock lock(mutex_);
  database_.Run("INSERT INTO shares VALUES(?, ?, ?, ?, ?, ?)",
                {user, post.title, post.caption, post.description, post.link_url, post.picture_url});
}

void Records::AddInvitation(const std::string& user, const GameRequest& request) {
  const std::scoped_lock lock(mutex_);
  database_.Run("INSERT INTO invitations VALUES(?, ?, ?, ?)",
                {user, request.title, request.message, request.recipients});
}

// The game also reports the level it has opened but not won, with a score of 0; that is no result.
void Records::KeepBest(const std::string& user, LevelScore score) {
  if (score.score == 0) return;
  // The conflict is on user and level. With 500 stored, a 300 leaves 500 and a 700 replaces it.
  database_.Run("INSERT INTO scores VALUES(?, ?, ?) ON CONFLICT DO UPDATE SET score = MAX(score, excluded.score)",
                {user, score.level, score.score});
}

}  // namespace torvane
