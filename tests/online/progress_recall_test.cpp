/*
 * Checks how progress recalled from the server is merged with what the device holds. Each test
 * wins some levels, gives the login answer and then the progress answer, in that order because the
 * first one triggers the second request. The outcome is read from the progress table and, after a
 * restart, from the saved place of the player. Across the tests the better result for a level
 * wins, and the player ends up at the level after the last one scored.
 */
#include <map>

#include <fmt/ranges.h>

#include "online/services_fixture.h"
#include "shell/booster_stock.h"
#include "shell/game.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RecallTest : public ServicesTest {
 protected:
  // Every level gets its second star at 2000 and its third at 3000.
  void StartHavingWon(int levels) {
    if (levels > 0) PresetProgress(levels);
    OpenMap();
    EditGameData([](GameData& data) {
      for (MapData& map : data.maps) {
        for (LevelData& level : map.levels) level.star_2 = 2000, level.star_3 = 3000;
      }
    });
    // A score of 1500 is worth one star here, while the preset progress has three. Stars worked
    // out again from the score alone would thus show up as a loss.
    for (int level = 1; level <= levels; ++level) Row(level).score = 1500;
  }

  void AnswerLogin(int max_level) {
    LogIn();
    // Discards the calls that the login itself has made, so a test sees only what the recall
    // causes.
    TakeCalls();
    http.Reply("fbLogin.php", fmt::format(R"({{"FBIDIsNew":"false","MaxLevel":"{}"}})", max_level));
  }

  void AnswerProgress(const std::map<int, int>& scores) {
    std::vector<std::string> entries;
    for (const auto& [level, score] : scores)
      entries.push_back(fmt::format(R"({{"Level":{},"Score":"{}"}})", level, score));
    http.Reply("receiveProgress.php", fmt::format(R"({{"Progress":[{}]}})", fmt::join(entries, ",")));
  }

  // Levels count from 1 and the table from 0, with 60 to a map: level 60 is row 59 of map 0, and
  // level 61 is row 0 of map 1.
  static LevelProgress& Row(int level) { return Config::map_save.at((level - 1) / 60).at((level - 1) % 60); }

  // The stars of some levels, with "-" for a closed one.
  static std::string Stars(int first, int last) {
    std::string stars;
    for (int level = first; level <= last; ++level) stars += Row(level).open ? std::to_string(Row(level).stars) : "-";
    return stars;
  }

  // Restarts first, so this is what was saved.
  void ExpectPlayerAt(int level) {
    Restart();
    const LevelData& data = Config::locs->Level((level - 1) / 60, (level - 1) % 60);
    // rem_map counts from 1, so level 61 gives 2.
    EXPECT_EQ(Config::rem_map, (level - 1) / 60 + 1);
    EXPECT_EQ(Saved("player_x") + " " + Saved("player_y"), fmt::format("{} {}", data.qel_map_x, data.qel_map_y));
  }
};

TEST_F(RecallTest, BringsBackLevelsStarsAndBoostersAndThenTheDelayedShare) {
  StartHavingWon(0);
  Config::delay_wind = DelayedShare::kWinPostAfter;
  ChargeBooster(BoosterId::kOneCell), ChargeBooster(BoosterId::kOneCell);
  AnswerLogin(7);
  // Gives "123110--": 1999 is one point short of the second star, level 4 has no score but lies
  // before scored ones and gets one star, and a score of 0 leaves level 6 open without stars.
  // Levels 0 and 361 do not exist and are skipped.
  AnswerProgress({{1, 1999}, {2, 2000}, {3, 3000}, {5, 10}, {6, 0}, {0, 9}, {361, 9}});

  EXPECT_EQ(http.Sent("/Torvane/fbLogin.php").at(0).data, R"({"UserID":"install7","FBID":"100"})");
  EXPECT_EQ(http.Sent("/Torvane/receiveProgress.php").at(0).data, R"({"User":"100"})");
  EXPECT_THAT(TakeCalls(), ElementsAre("map progress_upgraded", "map share_offer_after"));
  EXPECT_EQ(Config::delay_wind, DelayedShare::kNone);
  EXPECT_EQ(Saved("buffSave"), R"({"one_cell":-1,"switch":2})");
  ExpectPlayerAt(6);
  EXPECT_EQ(Stars(1, 8), "123110--");
}

TEST_F(RecallTest, ADeviceThatIsAheadLosesNothingAndUploadsWhatTheServerLacks) {
  StartHavingWon(4);
  AnswerLogin(3);
  AnswerProgress({{1, 100}, {2, 1600}});
  // Levels 3 and 4 are missing on the server and level 1 is lower there, so these go up, highest
  // first. Level 2 stays out, as the server's 1600 beats 1500; the device takes that score but
  // keeps its three stars.
  EXPECT_EQ(http.Sent("/Torvane/postProgress.php").at(0).data,
            R"({"User":"100","Progress":[{"Level":"4","Score":"1500"},{"Level":"3","Score":"1500"},)"
            R"({"Level":"1","Score":"1500"}]})");
  ExpectPlayerAt(5);
  EXPECT_EQ(Stars(1, 6), "33330-");
  EXPECT_EQ(Row(2).score, 1600);
}

TEST_F(RecallTest, AnEmptyServerDoesNotSendThePlayerBackAMap) {
  StartHavingWon(60);
  AnswerLogin(0);
  AnswerProgress({});
  ExpectPlayerAt(61);
  EXPECT_EQ(Stars(59, 62), "330-");
}

TEST_F(RecallTest, ALevelWonWhileTheAnswerWasOnItsWayCounts) {
  StartHavingWon(2);
  AnswerLogin(1);
  // Changes the table between the two answers, as a win would. The merge has to use the table as
  // it is when the progress lands, not as it was at login.
  Row(3) = {.open = true, .stars = 2, .score = 2500};
  Row(4).open = true;
  AnswerProgress({{1, 100}});
  ExpectPlayerAt(4);
  EXPECT_EQ(Stars(1, 5), "3320-");
}

TEST_F(RecallTest, DoesNotSwapTheLevelThatIsOpeningForOneOfAnotherMap) {
  StartHavingWon(40);
  AnswerLogin(61);
  Config::cur_lev = 41;
  // Starts the change to level 41 of the first map. The recall may move the saved player to 62,
  // but cur_map has to stay at 1, or the level would be looked up on the second map.
  Config::main->CreateDark("from_map_to_level");
  AnswerProgress({{61, 100}});
  EXPECT_EQ(Config::cur_map, 1);
  ExpectPlayerAt(62);
}

TEST_F(RecallTest, UnscoredLevelsBeyondTheFrontierCloseOnLaterMapsToo) {
  StartHavingWon(0);
  AnswerLogin(63);
  // The login names 63, but the last score is for 58. Level 59 is therefore the open one, and 60
  // to 63 close again although they reach into the second map.
  AnswerProgress({{58, 100}});
  ExpectPlayerAt(59);
  EXPECT_EQ(Stars(57, 64), "110-----");
}

TEST_F(RecallTest, AMapsLastLevelLeadsToTheNextMapAndTheGamesLastKeepsItsStars) {
  StartHavingWon(0);
  AnswerLogin(60);
  AnswerProgress({{60, 100}});
  EXPECT_EQ(Config::cur_map, 2);
  ExpectPlayerAt(61);

  // Logged out again so that the next AnswerLogin makes a new login. Two billion still fits an int
  // but is far beyond the 360 levels; as there is no level 361, the player stays at 360.
  social.logged_in = false;
  AnswerLogin(2'000'000'000);
  AnswerProgress({{360, 2'000'000'000}});
  ExpectPlayerAt(360);
  EXPECT_EQ(Stars(359, 360), "13");
}

TEST_F(RecallTest, EndsSilentlyForAnIdThatIsNewToTheServer) {
  StartHavingWon(0);
  Config::delay_wind = DelayedShare::kWinPost;
  LogIn();
  TakeCalls();
  // Here the flag is a true boolean, where the other answers send the text "false". The recall
  // stops before it asks for progress, and the delayed share stays pending.
  http.Reply("fbLogin.php", R"({"FBIDIsNew":true,"MaxLevel":9})");
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_THAT(http.Sent("receiveProgress.php"), IsEmpty());
  EXPECT_EQ(Stars(1, 2), "0-");
  EXPECT_EQ(Config::delay_wind, DelayedShare::kWinPost);
}

TEST_F(RecallTest, LandsAfterADownloadHasTakenThePlayersMapAway) {
  StartHavingWon(70);
  AnswerLogin(70);
  // Leaves a single map while the player stands at level 71, on the second. The player is moved to
  // the first map, but the rows won on the missing one are kept.
  EditGameData([](GameData& data) { data.maps.resize(1); });
  AnswerProgress({{1, 3000}});

  EXPECT_EQ(Config::rem_map, 1);
  EXPECT_EQ(Stars(69, 71), "330");
}

}  // namespace
}  // namespace torvane
