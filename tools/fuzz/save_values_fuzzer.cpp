// Damages the values of a saved game, launches it and plays.

#include <iterator>

#include "fuzz/fuzz_input.h"
#include "fuzz/tour.h"
#include "soak/world/sample_servers.h"

namespace torvane {
namespace {

void SetUp(OnlineRig& device, SampleServers& servers) {
  device.rig().assets.replaced["locs.xml"] = SmallLocs();
  device.network().respond = [&servers](const std::string& url) {
    // Without a recall, which would replace the damaged progress before the map has seen it.
    return ScriptedNetwork::Reply{url.ends_with("fbLogin.php") ? "{}" : servers.AnswerTo(url)};
  };
}

// What a tour saves, and a sample of what it does not.
FakeStore::Values SoundSave() {
  SampleServers servers(1);
  OnlineRig device;
  SetUp(device, servers);
  device.rig().PresetProgress(2);
  device.rig().Start();
  Tour(device);
  FakeStore::Values save = device.rig().store().flushed;
  save.insert({{"post_time", "1709716000000"},
               {"spin_time", "1709716000000"},
               {"wallSave", R"({"wall_16":-1})"},
               {"upgradeSave", "[1,2,1]"}});
  save["pats"] = R"({"action_3":{"showed":false,"started_time":1709716000}})";
  save["pockets"] = R"([["1","2024-3-6 9:14:7","startLevel","default"],[null,"","rateGame","5"]])";
  save["hearts"] = "3";
  save["heartless"] = save["buyer"] = "false";
  save["post_wait"] = "true";
  save["loose_cnt"] = "20";
  return save;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FakeStore::Values kSoundSave = SoundSave();
  FakeStore::Values save = kSoundSave;
  for (FuzzInput input(data, size); !input.IsSpent();) {
    input.Edit(std::next(save.begin(), static_cast<std::ptrdiff_t>(input.Below(save.size())))->second);
  }

  SampleServers servers(1);
  OnlineRig device;
  SetUp(device, servers);
  for (const auto& [key, value] : save) device.rig().Preset(key, value);
  device.rig().Start();
  Tour(device);
  return 0;
}

}  // namespace torvane
