/*
 * Makes up answers to requests by matching the end of the URL's path, so host and query string
 * play no part. Data, pictures, profiles, scores and levels come out as small XML, PNG or JSON
 * strings. Random parts draw on one shared generator, so each answer depends on the seed and on
 * the requests before it. Publishing changes both the version file and the data served after it.
 */
#include "soak/world/sample_servers.h"

#include <utility>

#include <fmt/core.h>

#include "soak/world/chance.h"

namespace torvane {
namespace {

constexpr int kPlayerId = 100;

std::string Profile(int id) {
  return fmt::format(R"({{"id":"{0}","name":"No. {0}","picture":{{"data":{{"url":"http://social.test/{0}.png"}}}}}})",
                     id);
}

// A JSON object whose one member lists the entries for 1 to `count`.
std::string Listing(std::string_view member, int count, const auto& entry) {
  // A count of 0 skips the loop and gives an empty array, as in {"data":[]}; a comma goes before
  // each entry but the first.
  std::string entries;
  for (int i = 1; i <= count; ++i) entries += (i > 1 ? "," : "") + entry(i);
  return fmt::format(R"({{"{}":[{}]}})", member, entries);
}

}  // namespace

std::string SampleServers::AnswerTo(std::string_view url) {
  const auto is = [path = url.substr(0, url.find('?'))](std::string_view end) { return path.ends_with(end); };
  const auto scored = [this](std::string_view member, int value) {
    return fmt::format(R"({{"{}":"{}","Score":"{}"}})", member, value, 10 * random_.Below(2000));
  };
  if (is("/data_version.xml")) return VersionFile();
  if (is("/main_data.xml")) return main_data_;
  if (is(".png")) return Picture();
  if (is("/login") || is("/share")) return DialogEnd();
  if (is("/me")) return Profile(kPlayerId);
  if (is("friends")) return People();
  if (is("/fbLogin.php")) return fmt::format(R"({{"FBIDIsNew":{},"MaxLevel":"{}"}})", OneIn(random_, 3), SomeLevel());
  if (is("/receiveProgress.php")) return Listing("Progress", SomeLevel(), [&](int i) { return scored("Level", i); });
  if (is("/levelState.php")) {
    // Numbering starts at the player, so entry 1 has id 100 and entry 2 has 101.
    return Listing("FriendsScore", random_.Below(12), [&](int i) { return scored("FBID", kPlayerId + i - 1); });
  }
  if (is("/friendsState.php")) {
    return Listing("FriendsProgress", random_.Below(12),
                   [this](int) { return fmt::format(R"({{"maxLevel":"{}"}})", SomeLevel()); });
  }
  // A request that matches nothing above still gets valid JSON.
  return "{}";
}

// The data and its number must change together: the first call raises the version from 1 to 2, and
// until then the data is empty.
void SampleServers::Publish(std::string main_data) {
  main_data_ = std::move(main_data);
  ++version_;
}

std::string SampleServers::VersionFile() {
  return fmt::format(R"(<data><version num="{}"/><advert_cont><advert title="http://ads.test/banner.png">)"
                     R"(<page pic="http://ads.test/page.png" text_eng="Play" text_ru="Играй" )"
                     R"(url_andr="https://store.test/a" url_ios="https://store.test/i"/></advert>)"
                     R"(<exclude><item id="{}"/></exclude></advert_cont></data>)",
                     version_, OneIn(random_, 8) ? "games.torvane" : "games.other");
}

std::string SampleServers::DialogEnd() {
  return fmt::format(R"({{"status":"{}","user":{}}})", OneIn(random_, 5) ? "cancelled" : "finished",
                     Profile(kPlayerId));
}

std::string SampleServers::People() {
  // Ids start at 101, which keeps the player out of their own friends.
  return Listing("data", random_.Below(OneIn(random_, 5) ? 70 : 10), [](int i) { return Profile(kPlayerId + i); });
}

// Only the header, which is all that the fake graphics reads.
std::string SampleServers::Picture() {
  using namespace std::string_literals;
  constexpr int kSides[] = {1, 50, 50, 50, 300, 1000};
  // The s suffix keeps the zero bytes, at which a plain C string would end.
  std::string header = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s;
  for (const int side : {AnyOf(random_, kSides), AnyOf(random_, kSides)}) {
    // Big-endian, four bytes a side: 300 becomes 0, 0, 1, 44.
    header += {0, 0, static_cast<char>(side >> 8), static_cast<char>(side)};
  }
  return header;
}

int SampleServers::SomeLevel() { return random_.Below(OneIn(random_, 4) ? 400 : 20); }

}  // namespace torvane
