#include <array>
#include <cstdint>

#include <fmt/core.h>

#include "gallery/scenes.h"
#include "support/screenshot.h"

namespace torvane {
namespace {

// A head and shoulders on a coloured ground, as large as the social network's pictures.
std::string Portrait(int index) {
  constexpr int kSide = 50;
  constexpr std::array<std::uint32_t, 5> kGrounds = {0xE8577A, 0x3FA7E0, 0x63C155, 0xF2A93B, 0x9B6BDD};
  Screenshot picture{.width = kSide, .height = kSide};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const auto within = [x, y](int centre_y, int radius) {
        return (x - 25) * (x - 25) + (y - centre_y) * (y - centre_y) < radius * radius;
      };
      const std::uint32_t rgb = within(20, 10) || within(52, 20) ? 0xFFF3DC : kGrounds[index % kGrounds.size()];
      for (const int shift : {16, 8, 0}) picture.rgba.push_back(static_cast<std::uint8_t>(rgb >> shift));
      picture.rgba.push_back(0xFF);
    }
  }
  return picture.EncodePng();
}

}  // namespace

void ServeFriends(Rig& rig) {
  constexpr std::array<const char*, 8> kNames = {"Ada", "Борис", "Chiara Montgomery-Wells", "2048", "Emil", "Фаина",
                                                 "Gus", "Hana"};
  rig.social.logged_in = true;
  rig.Preset("fb_id", '"' + rig.social.player->id + '"');
  rig.Preset("bug_checked", "3");
  rig.http.Serve(rig.social.player->picture_url, Portrait(4));

  std::string progress;
  std::string scores = fmt::format(R"({{"FBID":"{}","Score":"9100"}})", rig.social.player->id);
  for (int i = 0; i < 2 * std::ssize(kNames); ++i) {
    const SocialProfile profile{std::to_string(200 + i), kNames[i % kNames.size()],
                                fmt::format("http://social.test/{}.png", 200 + i)};
    rig.http.Serve(profile.picture_url, Portrait(i));
    rig.social.invitable->push_back(profile);
    if (i >= std::ssize(kNames)) continue;
    rig.social.friends->push_back(profile);
    progress += fmt::format(R"({}{{"maxLevel":"{}"}})", i ? "," : "", 2 + 3 * i);
    scores += fmt::format(R"(,{{"FBID":"{}","Score":"{}"}})", profile.id, 15420 - 1730 * i);
  }
  rig.http.Serve("friendsState.php", R"({"FriendsProgress":[)" + progress + "]}");
  rig.http.Serve("levelState.php", R"({"FriendsScore":[)" + scores + "]}");
}

}  // namespace torvane
