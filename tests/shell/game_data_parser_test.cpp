/*
 * Feeds ParseGameData one small XML document that is complete enough to be accepted, and compares
 * what comes out or the DataError that is thrown. Parse() fills in the repeated parts of the
 * document, applies a test's text edits and calls the parser with a tiny asset catalogue and two
 * string tables. Tests of refusal therefore state only the edits that spoil the document and a
 * piece of the expected message.
 */
#include "shell/game_data_parser.h"

#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The text is a fmt format string: {boosters} and {seven_rows} are its only fields, and another
// brace in it would be read as a field too. An edit changes each place where its text stands, so a
// new attribute that repeats an edited text would alter the tests that use it.
constexpr std::string_view kDocument = R"(<locs>
  <lang_menu><lang tex="pic"/><lang tex="pic"/></lang_menu>
  <config>
    <cooldown cd_time="1800.9" spin_cd="86400"/>
    <heart_coin cost="9"/>
    <gift start_at="8"><item id="coin" cnt="20"/><item id="cross" cnt="1"/></gift>
    <post_gift><item id="switch" cnt="3"/></post_gift>
  </config>
  <actions>
    <action id="a" mes="text" icon_tex="pic" period="60" buyer="all"><item id="heart_unlim"/><item id="heart"/></action>
    <action id="b" mes="text" icon_tex="pic" period="90" buyer="false" show_once="true"/>
  </actions>
  <posts><post id="p" desc_id="text"/></posts>
  <boosters>{boosters}</boosters>
  <daily_spin>
    <prize><item id="heart" type="unlim" icon="pic" chance="2.5"/><item id="booster" type="total" icon="pic"/></prize>
    <demo_prize><item id="coins" icon="pic"/></demo_prize>
  </daily_spin>
  <bank><item key="small" icon="pic"/><item key="big" icon="pic" action="text" unlimited_hearts="true"/></bank>
  <loc atlas="bitmap" xml="map.png">
    <quad id="wall_1" wall="true" atlas="bitmap" xml="level.png" type_num="4" time_cnt="60" finalize="1"
          star_1="10" star_2="20" star_3="30" search_1="3" search_2="-1" tutor="true">
      <cells><row data="1, 2,6,3,5,7,8,4,0"/><row data="0,0,0,0,0,0,0,0,0"/>{seven_rows}</cells>
      <tutor_cells><row data="0,1,2,3,0,1,2,3,0"/></tutor_cells>
      <conditions apply="true"><condition id="brick"/></conditions>
      <buffs><buff id="chaser"/></buffs>
    </quad>
  </loc>
  <tutorial><tutor map="0" lev="0">
    <step><cells><cell row="0" column="3" move="left"/></cells><dark mode="center" x="192" width="64" height="64"/>
      <message mes="text" pos="left" tween_time="0.5"/></step>
    <step><names><name data="mascot"/><name data="chaser"/></names><dark mode="right"/><message mes="text"/></step>
  </tutor></tutorial>
  <part_fly><emission rate="7"/></part_fly>
</locs>)";

// Knows one bitmap and three pictures. Because map.png has no garden_back and level.png no
// vardel_map, a map and a level cannot swap their atlases unnoticed.
class SmallCatalogue : public AssetCatalogue {
  bool HasBitmap(std::string_view bitmap) const override { return bitmap == "bitmap"; }
  bool HasPicture(std::string_view image_path, std::string_view region) const override {
    const std::string name = fmt::format("{}/{}", image_path, region);
    return name == "common_atlas.png/pic" || name == "map.png/vardel_map" || name == "level.png/garden_back";
  }
};

// Pairs of a text and what replaces it wherever it stands.
using Edits = std::vector<std::pair<std::string, std::string>>;

// Edits run in order, each on the result of the one before. A text that is not found changes
// nothing and raises no error, so a mistyped edit leaves the document valid. The text to replace
// must not be empty, as that is found everywhere.
GameData Parse(const Edits& edits = {}) {
  std::string boosters;
  for (const std::string_view id : kBoosterTexts) {
    // The amount is the length of the id, which gives the tests a value they can foretell: 10 for
    // an id of ten characters.
    boosters += fmt::format(R"(<boost id="{}" icon="pic" title="text" desc="text" amount="{}"/>)", id, id.size());
  }
  std::string seven_rows;
  // The single quotes set these rows apart from the second row of the template, so an edit of the
  // double-quoted nine zeros changes that row alone.
  for (int row = 0; row < 7; ++row) seven_rows += "<row data='0,0,0,0,0,0,0,0,0'/>";
  std::string xml = fmt::format(kDocument, fmt::arg("boosters", boosters), fmt::arg("seven_rows", seven_rows));
  for (const auto& [from, to] : edits) {
    for (auto at = xml.find(from); at != std::string::npos; at = xml.find(from, at + to.size())) {
      xml.replace(at, from.size(), to);
    }
  }
  // The tables differ on purpose: "russian" is missing from the English one, and neither has
  // text_0 or text_2_2, which refusals below ask for.
  const StringTable ru(R"(<ru><string id="text"/><string id="text_2"/><string id="russian"/></ru>)");
  const StringTable en(R"(<en><string id="text"/><string id="text_2"/></en>)");
  return ParseGameData(xml, SmallCatalogue(), ru, en);
}

TEST(GameDataParser, CutsFractionsAndReadsWhatIsAbsentAsZero) {
  const GameData data = Parse();
  // cd_time 1800.9 loses its fraction, while chance 2.5 below keeps it; continue_cost has no entry
  // in the document and so reads as 0.
  EXPECT_EQ(data.cd_time, 1800);
  EXPECT_EQ(data.heart_cost, 9);
  EXPECT_EQ(data.continue_cost, 0);
  EXPECT_TRUE(data.posts_after.empty());
  EXPECT_EQ(data.daily_spin.prize[0].chance, 2.5);
  EXPECT_EQ(data.part_fly.rate, 7);
  EXPECT_EQ(data.Booster(BoosterId::kSmallBoom).amount, 10);
}

TEST(GameDataParser, ReadsEachListInItsOwnWords) {
  const GameData data = Parse();
  // The lists spell the same reward differently: "coin" in the gift but "coins" in the demo prize,
  // and unlimited hearts as the id "heart_unlim" in an action but as type "unlim" in the spin.
  // buyer="all" becomes an empty optional, "false" a set one.
  EXPECT_THAT(data.gift.items, ElementsAre(FieldsAre(RewardKind::kCoins, testing::_, 20),
                                           FieldsAre(RewardKind::kBooster, BoosterId::kCross, 1)));
  EXPECT_EQ(data.actions[0].items[0].kind, RewardKind::kUnlimitedHearts);
  EXPECT_EQ(data.actions[0].items[1].kind, RewardKind::kHearts);
  EXPECT_EQ(data.actions[0].buyer, std::nullopt);
  EXPECT_EQ(data.actions[1].buyer, std::optional(false));
  EXPECT_EQ(data.daily_spin.prize[0].item.kind, RewardKind::kUnlimitedHearts);
  EXPECT_EQ(data.daily_spin.prize[1].item.booster, BoosterId::kTotal);
  EXPECT_EQ(data.daily_spin.demo_prize[0].item.kind, RewardKind::kCoins);
  EXPECT_TRUE(data.FindLot("big")->unlimited_hearts);
}

TEST(GameDataParser, KeepsItemsOfKindsThatANewerServerKnows) {
  const GameData data = Parse({{R"(id="coin" cnt="20")", R"(id="gem" cnt="many")"},
                               {R"(id="switch" cnt)", R"(id="coin" cnt)"},
                               {R"(<item id="heart"/>)", R"(<item id="wand" cnt="-1"/>)"},
                               {R"(type="unlim")", R"(type="double")"},
                               {R"(type="total")", R"(type="wand")"},
                               {R"(<item id="coins")", R"(<item id="gems" cnt="4" chance="3")"}});
  // In the gift and the actions an unknown kind comes out with count 0, and its cnt of "many" or
  // -1 is not refused. The demo prize differs: its count of 4 is kept, and a cnt that is no number
  // is refused.
  const auto unknown = FieldsAre(RewardKind::kUnknown, testing::_, 0);
  EXPECT_THAT(data.gift.items, ElementsAre(unknown, FieldsAre(RewardKind::kBooster, BoosterId::kCross, 1)));
  EXPECT_THAT(data.post_gift, ElementsAre(unknown)) << "the post gift gives boosters only";
  EXPECT_THAT(data.actions[0].items, ElementsAre(FieldsAre(RewardKind::kUnlimitedHearts, testing::_, 0), unknown));
  EXPECT_EQ(data.daily_spin.prize[0].item.kind, RewardKind::kUnknown);
  EXPECT_EQ(data.daily_spin.prize[0].chance, 2.5);
  EXPECT_EQ(data.daily_spin.prize[1].item.kind, RewardKind::kUnknown);
  EXPECT_THAT(data.daily_spin.demo_prize[0].item, FieldsAre(RewardKind::kUnknown, testing::_, 4));
  EXPECT_EQ(data.daily_spin.demo_prize[0].chance, 3);

  // A prize of any kind shows its picture and its count in its box.
  const auto refused = ThrowsMessage<DataError>(HasSubstr("demo_prize/item"));
  EXPECT_THAT([] { Parse({{R"(<item id="coins" icon="pic")", R"(<item id="gems" icon="gone")"}}); }, refused);
  EXPECT_THAT([] { Parse({{R"(<item id="coins")", R"(<item id="gems" cnt="many")"}}); }, refused);
}

TEST(GameDataParser, ReadsALevelAndItsTutorial) {
  using enum CellCode;
  const GameData data = Parse();
  const LevelData& level = data.Level(0, 0);
  // The first row holds each code from 0 to 8 once, so this one comparison covers them all; it
  // also shows that the space after the first comma does no harm.
  EXPECT_THAT(level.cells[0], ElementsAre(kPlain, kClay, kSpecialItem, kDoubleClay, kLock, kLockedSpecialItem, kStone,
                                          kTripleClay, kHole));
  EXPECT_THAT(level.tutor_cells, ElementsAre(GemKindRow{0, 1, 2, 3, 0, 1, 2, 3, 0}));
  EXPECT_TRUE(level.IsTimed());
  EXPECT_TRUE(level.Applies(Condition::kBrick));
  EXPECT_FALSE(level.Applies(Condition::kStar));
  // Only brick is listed, yet star applies as well once apply="true" is gone: the list restricts
  // the conditions only with that attribute.
  EXPECT_TRUE(Parse({{R"(apply="true")", ""}}).Level(0, 0).Applies(Condition::kStar));

  const std::vector<TutorStep>& steps = data.FindTutorial(0, 0)->steps;
  ASSERT_EQ(steps.size(), 2);
  EXPECT_THAT(steps[0].cells, ElementsAre(FieldsAre(0, 3, TutorMove::kLeft)));
  EXPECT_TRUE(steps[0].message.mascot_on_left);
  EXPECT_TRUE(steps[1].mascot);
  EXPECT_THAT(steps[1].boosters, ElementsAre(BoosterId::kChaser));
  EXPECT_EQ(data.FindTutorial(0, 1), nullptr);
}

TEST(GameDataParser, ABoardNeedsThreeFreeGemsInLineAndAFourthToSwapIn) {
  // The board that is accepted starts two columns further right, and the lesson's window moves along with it.
  const auto board = [](const char* top, const char* below) {
    return Edits{{"1, 2,6,3,5,7,8,4,0", top},
                 {R"("0,0,0,0,0,0,0,0,0")", fmt::format("'{}'", below)},
                 {R"(x="192")", R"(x="64")"}};
  };
  const auto refused = ThrowsMessage<DataError>(HasSubstr("/locs/loc/quad/cells: no move can ever be made"));
  // The accepted board has three plain cells in columns 2 to 4 and a fourth under the middle one.
  // In the refused ones the extra cells touch the line only at a corner, the neighbours of the
  // line are codes 5, 7 and 8, or no line is longer than two.
  EXPECT_NO_THROW(Parse(board("0,0,1,1,1,0,0,0,0", "0,0,0,1,0,0,0,0,0")));
  EXPECT_THAT([&] { Parse(board("0,0,1,1,1,0,0,0,0", "0,1,0,0,0,1,0,0,0")); }, refused);
  EXPECT_THAT([&] { Parse(board("0,5,1,1,1,8,0,0,0", "0,0,7,5,8,0,0,0,0")); }, refused);
  EXPECT_THAT([&] { Parse(board("0,0,1,1,0,1,1,0,0", "0,0,1,1,0,1,1,0,0")); }, refused);
}

// The dark swallows every touch outside its window, so a step whose cell it hides could never be ended.
TEST(GameDataParser, ALessonStepLightsTheMiddleOfEachCellItLists) {
  const auto refused = ThrowsMessage<DataError>(HasSubstr(R"(step[1]: the dark hides its cell row="0" column="3")"));
  // Column 3 spans x 192 to 256 with its middle at 224. A window from 128 ends at 192 and misses
  // it, while one from 161 ends at 225 and just holds it. The middle of row 0 is at 32, where a
  // window 32 high already ends.
  EXPECT_THAT([] { Parse({{R"(x="192")", R"(x="128")"}}); }, refused);
  EXPECT_THAT([] { Parse({{R"(height="64")", R"(height="32")"}}); }, refused);
  EXPECT_NO_THROW(Parse({{R"(x="192")", R"(x="161")"}}));

  // The window is measured from the first column that the board uses, so it must move along with the board.
  const std::pair<std::string, std::string> shifted = {"1, 2,6,3,5,7,8,4,0", "0,1,1,1,1,1,1,1,1"};
  // With column 0 unused, column 3 starts at 2 * 64 = 128 and has its middle at 160, so the window
  // has to move from 192 to 128.
  EXPECT_THAT([&] { Parse({shifted}); }, refused);
  EXPECT_NO_THROW(Parse({shifted, {R"(x="192")", R"(x="128")"}}));
}

TEST(GameDataParser, RefusesWhatWouldBreakTheGameAndNamesThePlace) {
  // An empty "to" deletes the text. An edit of a tag name such as quad hits the opening and the
  // closing tag alike, so the XML stays well-formed and the parser gets as far as the missing
  // element. Places in messages count from one: action[2] is data.actions[1]. The range of
  // search_1 follows type_num: 3 is accepted with type_num 4, but type_num 3 allows only -1 to 2.
  const struct {
    const char* from;
    const char* to;
    const char* message;
  } kFaults[] = {
      {"</locs>", "", "game data at byte"},
      {R"(<lang tex="pic"/><)", "<", "/locs/lang_menu: there must be two"},
      {"1800.9", "0.9", R"(/locs/config/cooldown: cd_time="0.9" is outside)"},
      {"1800.9", "99999999999", "cd_time=\"99999999999\" is outside"},
      {"1800.9", "nan", "is not a number"},
      {"1800.9", "soon", "is not a number"},
      {"cooldown", "other", "/locs/config/cooldown: cd_time=\"\""},
      {R"(cost="9")", R"(cost="-9")", "heart_coin: cost"},
      {R"(period="90")", "", "/locs/actions/action[2]: period"},
      {R"(show_once="true")", R"(day_influence="true")", "lacks the string \"text_0\""},
      {R"(desc_id="text")", R"(desc_id="text_2")", "lacks the string \"text_2_2\""},
      {R"(action="text")", R"(action="russian")", "item[2]: the English table lacks the string \"russian\""},
      {R"(boost id="total")", R"(boost id="plus_time")", "\"total\" must be listed once"},
      {R"(id="cross" icon="pic")", R"(id="cross" icon="gone")", "boost[3]: icon=\"gone\" is not in the common atlas"},
      {R"(key="small")", R"(key="big")", "two lots have the key"},
      {"quad", "other", "/locs/loc: a map needs a level"},
      {R"(loc atlas="bitmap")", R"(loc atlas="gone")", "loc: atlas=\"gone\""},
      {"level.png", "map.png", "quad: xml=\"map.png\""},
      {R"(wall="true")", "", "quad: wall"},
      {"wall_1", "gate_1", "must begin with \"wall_\""},
      {R"(type_num="4")", R"(type_num="2")", "type_num"},
      {R"(type_num="4")", R"(type_num="6")", "type_num"},
      {R"(type_num="4")", R"(type_num="3")", "search_1=\"3\" is outside the range -1 to 2"},
      {R"(star_3="30")", R"(star_3="0")", "star_3"},
      {"8,4,0", "9,4,0", "cells/row[1]: data"},
      {"8,4,0", "8,4", "does not hold nine values"},
      {R"(<row data="0,0,0,0,0,0,0,0,0"/>)", "", "a board needs nine rows"},
      {"0,1,2,3,0,1", "0,1,2,5,0,1", "tutor_cells/row: data"},
      {R"(buff id="chaser")", R"(buff id="wand")", "buffs/buff: id=\"wand\""},
      {R"(lev="0")", R"(lev="1")", "tutor: lev"},
      {"step>", "other>", "a tutorial needs a step"},
      {R"(column="3")", R"(column="8")", "the level has no such cell"},
      {R"(move="left")", R"(move="down")", "leads off the board"},
      {R"(width="64")", "", "step[1]: no touch can pass"},
      {R"(name data="chaser")", R"(name data="cross")", "is not offered by the level"},
      {"names>", "other>", "step[2]: nothing can end this step"},
      {R"(rate="7")", R"(rate="-7")", "/locs/part_fly"},
  };
  for (const auto& fault : kFaults) {
    const Edits edits = {{fault.from, fault.to}};
    EXPECT_THAT([&] { Parse(edits); }, ThrowsMessage<DataError>(HasSubstr(fault.message))) << fault.from;
  }
}

}  // namespace
}  // namespace torvane
