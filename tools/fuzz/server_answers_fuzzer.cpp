// Plays online, with the answers of the game server and the social network damaged, failed or late.

#include <vector>

#include "fuzz/fuzz_input.h"
#include "fuzz/tour.h"
#include "soak/world/data_edition.h"
#include "soak/world/sample_servers.h"

namespace torvane {
namespace {

// Parts of addresses, looked for anywhere in a URL. One URL may match several.
constexpr std::string_view kRequests[] = {"data_version", "main_data", "banner",       "page",       "100.png",
                                          "101.png",      "/login",    "/me?",         "/friends",   "invitable",
                                          "fbLogin",      "receive",   "friendsState", "levelState", "PostData"};

// Each damages the answers to one kind of request, with a stretch of the input of its own.
struct Damage {
  std::string_view request;
  int frames_late;
  FuzzInput edit;
};

std::vector<Damage> ReadDamages(const std::uint8_t* data, std::size_t size) {
  // Fixed stretches keep the damages apart: a byte more or less spent in one does not shift the
  // choices of the next. An input of 40 bytes gives three damages, of 16, 16 and 8 bytes.
  constexpr std::size_t kStretch = 16;
  std::vector<Damage> damages;
  for (std::size_t at = 0; at < size; at += kStretch) {
    FuzzInput input(data + at, std::min(kStretch, size - at));
    const std::string_view request = kRequests[input.Below(std::size(kRequests))];
    // One damage in four can be late, by 0 to 1016 frames in steps of 8.
    const auto frames_late = static_cast<int>(input.Below(4) == 3 ? 8 * input.Below(128) : 0);
    // Copied after both choices, so that the edit goes on from the bytes behind them.
    damages.push_back({request, frames_late, input});
  }
  return damages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string kMainData = ComposeMainData(FakeAssets(), SmallLocs());
  const std::vector<Damage> damages = ReadDamages(data, size);
  SampleServers servers(size % 16);
  servers.Publish(kMainData);

  OnlineRig device;
  device.network().respond = [&](const std::string& url) {
    ScriptedNetwork::Reply reply{servers.AnswerTo(url)};
    // Taken by value, as an edit spends its input. A repeated request thus meets the same damage
    // again, from the same bytes. Matching damages are applied in turn, and their delays add up.
    for (Damage damage : damages) {
      if (url.find(damage.request) == std::string::npos) continue;
      damage.edit.Edit(*reply.answer);
      reply.frames_late += damage.frames_late;
    }
    // An answer edited down to nothing becomes no answer at all.
    if (reply.answer->empty()) reply.answer.reset();
    return reply;
  };
  device.rig().assets.replaced["locs.xml"] = SmallLocs();
  device.rig().PresetProgress(3);
  device.rig().Start();
  Tour(device);
  return 0;
}

}  // namespace torvane
