/*
 * Fills a rig's fake network and social service with a logged-in player, eight friends who play
 * and eight newcomers. Profiles, portraits and server answers are built in one loop, so that their
 * ids agree.
 */
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/core.h>

#include "gallery/scenes.h"

namespace torvane {
namespace {

std::string Portrait(int index) {
  // Eight portraits go round: index 11 gives 1003.png.
  constexpr int kFirstId = 1000;
  constexpr int kPortraits = 8;
  return SiteFile(fmt::format("social/pictures/{}.png", kFirstId + index % kPortraits));
}

}  // namespace

std::string SiteFile(const std::string& path) {
  std::ifstream file(TORVANE_SITE_DIR "/" + path, std::ios::binary);
  if (!file) throw std::runtime_error("the site has no " + path);
  return {std::istreambuf_iterator<char>(file), {}};
}

void ServeFriends(Rig& rig) {
  constexpr std::array<const char*, 8> kNames = {"Ada", "Борис", "Chiara Montgomery-Wells", "2048", "Emil", "Фаина",
                                                 "Gus", "Hana"};
  // Friends who do not play yet, and can only be invited.
  constexpr std::array<const char*, 8> kNewcomers = {"Ivo", "Юлия", "Kai", "Лев", "Mira", "Нина", "Otto", "Павел"};
  rig.social.logged_in = true;
  rig.Preset("fb_id", '"' + rig.social.player->id + '"');
  rig.Preset("bug_checked", "3");
  rig.http.Serve(rig.social.player->picture_url, Portrait(4));

  std::string progress;
  std::string scores = fmt::format(R"({{"FBID":"{}","Score":"9100"}})", rig.social.player->id);
  // Ids run from 200 to 215, names first and newcomers after. All sixteen can be invited, but only
  // the first eight become friends with progress and a score.
  for (int i = 0; i < std::ssize(kNames) + std::ssize(kNewcomers); ++i) {
    const bool plays = i < std::ssize(kNames);
    const SocialProfile profile{std::to_string(200 + i), plays ? kNames[i] : kNewcomers[i - kNames.size()],
                                fmt::format("http://social.test/{}.png", 200 + i)};
    rig.http.Serve(profile.picture_url, Portrait(i));
    rig.social.invitable->push_back(profile);
    if (!plays) continue;
    rig.social.friends->push_back(profile);
    // Levels 2, 5, 8 and so on up to 23. The first entry takes no comma.
    progress += fmt::format(R"({}{{"maxLevel":"{}"}})", i ? "," : "", 2 + 3 * i);
    // Scores fall from 15420 to 3310, so the player's 9100 lands between the fourth friend's 10230
    // and the fifth's 8500. The player's entry is already there, so each of these starts with a
    // comma.
    scores += fmt::format(R"(,{{"FBID":"{}","Score":"{}"}})", profile.id, 15420 - 1730 * i);
  }
  rig.http.Serve("friendsState.php", R"({"FriendsProgress":[)" + progress + "]}");
  rig.http.Serve("levelState.php", R"({"FriendsScore":[)" + scores + "]}");
}

}  // namespace torvane
