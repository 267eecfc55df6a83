/*
 * Supplies the game with title, map and level screens that write down what is asked of them. The
 * constructor installs them as the screen factories, so ordinary navigation creates them. All of
 * them append to the fixture's one list, each entry starting with the screen's label, so the order
 * of calls across screens is kept.
 */
#include "online/services_fixture.h"

#include <fmt/ranges.h>

#include "shell/game.h"

namespace torvane {
namespace {

using Calls = std::vector<std::string>;

template <typename Base>
class Spy : public Base {
 public:
  Spy(std::string label, Calls& calls) : label_(std::move(label)), calls_(calls) {}

  void CreateWindow(std::string_view kind) override { Note(kind); }
  void RemoveBlock() override { Note("RemoveBlock"); }

 protected:
  void Note(std::string_view call) { calls_.push_back(fmt::format("{} {}", label_, call)); }

 private:
  std::string label_;
  // Refers to the fixture's own list. TakeCalls() empties that list in place, so screens that are
  // already open go on writing to it.
  Calls& calls_;
};

struct SpyTitle final : Spy<MenuScreen> {
  using Spy::Spy;

  // Sets the fixed identity that the tests compare against: "install7" turns up as the user of
  // uploads, and "1.5.10" in the folder name config_1_5_10. The statistics queue is taken up from
  // the saved data here, which lets it outlive Restart().
  void InitMenu() override {
    Config::RegisterFont();
    Config::device_id = "install7";
    Config::device_type = "Testphone";
    Config::build_version = "1.5.10";
    Config::build_package = "games.torvane";
    Config::pockets = Config::my_so->Adopt(key::kPockets, {});
  }
  void HideLoginButtons() override { Note("HideLoginButtons"); }
  void CreatePostTime() override { Note("CreatePostTime"); }
};

struct SpyMap final : Spy<MapScreen> {
  using Spy::Spy;

  void InitMap() override {
    Config::PlaceAdvert();
    Listen();
  }
  // These three note nothing, so tests need not list them among the expected calls.
  void ShowHeartsClock(int) override {}
  void ShowFullHearts() override {}
  void ShowCoins() override {}
  void CreatePostTime() override { Note("CreatePostTime"); }
  void SetFbConnected(bool connected) override { Note(connected ? "connected" : "disconnected"); }
  void CreatePlayerAva() override { Note("CreatePlayerAva"); }
  void CreateFriends(const std::vector<SocialProfile>& friends) override {
    Note(fmt::format("CreateFriends {}", friends.size()));
    // Passes the friends on after noting them, so that a test can follow one fetch through to the
    // progress request and FriendsData().
    Config::GetFriendsServer(friends);
  }
  void FriendsData(const std::vector<int>& max_levels) override { Note(fmt::format("FriendsData {}", max_levels)); }
  void CleanLoginMap() override { Note("CleanLoginMap"); }
};

struct SpyLevel final : Spy<LevelScreen> {
  using Spy::Spy;

  void InitLevel(int, int) override { Listen(); }
};

// Takes what lies between the first "<data>" and the last "</data>", so "<data><a/></data>" gives
// "<a/>". This lets MainData() put three files into one root element.
std::string Contents(const std::string& document) {
  const std::size_t begin = document.find("<data>") + std::string_view("<data>").size();
  return document.substr(begin, document.rfind("</data>") - begin);
}

}  // namespace

ServicesTest::ServicesTest() {
  screens.menu = [this] { return std::make_shared<SpyTitle>("title", calls); };
  screens.map = [this] { return std::make_shared<SpyMap>("map", calls); };
  screens.level = [this] { return std::make_shared<SpyLevel>("level", calls); };
}

void ServicesTest::LogIn() {
  // Marks the front screen as the one that asked, on which the result windows depend. The cast
  // throws if that screen is not a SocialScreen.
  dynamic_cast<SocialScreen&>(Config::main->FrontScreen()).just_logined = true;
  Config::loginFacebook();
  Run(2);
}

std::string ServicesTest::MainData(const std::string& from, const std::string& to) const {
  // The sections are joined before the replacement, so a text that occurs in several of them
  // changes only in the earliest: maps, then Russian, then English.
  return Replaced(fmt::format("<data><locs>{}</locs><ru>{}</ru><en>{}</en></data>", Contents(assets.Read("locs.xml")),
                              Contents(assets.Read("lang_ru.xml")), Contents(assets.Read("lang_en.xml"))),
                  from, to);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // A missing text makes find() return npos, which lies past the end, and replace() then throws
  // std::out_of_range.
  return text.replace(text.find(from), from.size(), to);
}

}  // namespace torvane
