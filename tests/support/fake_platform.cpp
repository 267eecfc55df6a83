/*
 * Holds the behaviour of the in-memory device services and wires them, or the real graphics and
 * network given, into one Platform. Poll and Kill act on the fakes alone.
 */
#include "support/fake_platform.h"

namespace torvane {

// The division drops the milliseconds, and gmtime_r ignores the machine's own time zone, so
// results are the same everywhere.
LocalTime FakeClock::LocalNow() const {
  const std::time_t now = now_ms / 1000;
  std::tm calendar{};
  return ToLocalTime(*gmtime_r(&now, &calendar));
}

void FakeAudio::PlayMusic(std::string_view name, int loops) {
  played.emplace_back(name);
  music = name;
  music_loops = loops;
}

void FakeAudio::StopAll() {
  music.clear();
  ++stops;
}

std::string FakeAssets::Read(std::string_view name) const {
  const auto found = replaced.find(name);
  return found == replaced.end() ? baked.Read(name) : found->second;
}

// Kill resets the store to `flushed`, so the value must be there too to outlive it.
void FakeStore::Preset(const std::string& key, const std::string& json) {
  Set(key, json);
  flushed[key] = json;
}

bool FakeStore::Persist(const Values& changes) {
  if (disk_full) return false;
  for (const auto& [key, value] : changes) flushed[key] = value;
  return true;
}

// Members are initialized in the order of their declaration, not of this list: `pictures` needs
// `graphics` and `http` before it, and `platform` comes last because it refers to the others.
FakePlatform::FakePlatform(Graphics* real_graphics, std::optional<RealNetwork> real)
    : graphics(real_graphics ? *real_graphics : fake_graphics),
      pictures(real ? real->http : http, graphics),
      platform{.graphics = graphics,
               .audio = audio,
               .clock = clock,
               .assets = assets,
               .stores = stores,
               .http = real ? real->http : http,
               .pictures = pictures,
               .social = real ? real->social : social,
               .notifications = notifications,
               .attribution = attribution,
               .browser = browser,
               .log = log,
               .dispatcher = real ? real->dispatcher : dispatcher} {
  platform.device.os = "Linux 6.1 Testphone";
  platform.app = {.id = "games.torvane", .version = "1.5.10", .server_url = kServer};
  platform.random_seed = 1;
}

void FakePlatform::Poll() {
  http.Poll();
  social.Poll();
}

// Only the state of the process goes. The test's records, such as `audio.played` and the requests
// sent, remain.
void FakePlatform::Kill() {
  for (auto& [name, store] : stores.by_name) store.Kill();
  http.Abandon();
  social.Abandon();
  audio.music.clear();
}

}  // namespace torvane
