#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/attribution.h"
#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/buffered_store.h"
#include "platform/clock.h"
#include "platform/folder_assets.h"
#include "platform/local_notifications.h"
#include "platform/log.h"
#include "platform/picture_loader.h"
#include "platform/platform.h"
#include "support/fake_graphics.h"
#include "support/fake_http.h"
#include "support/fake_social.h"

namespace torvane {

// Stands still until the test moves it. Its time zone is UTC.
struct FakeClock final : Clock {
  std::int64_t NowMs() const override { return now_ms; }
  LocalTime LocalNow() const override;
  void AdvanceSeconds(std::int64_t seconds) { now_ms += seconds * 1000; }

  std::int64_t now_ms = 1'709'716'447'000;  // Wednesday 2024-3-6 9:14:7.
};

struct FakeAudio final : Audio {
  void PlayMusic(std::string_view name, int loops) override;
  void PlayEffect(std::string_view name) override { played.emplace_back(name); }
  void StopAll() override;
  void UseAmbientMode() override { ambient = true; }

  std::vector<std::string> played;  // Every tune and effect started, oldest first.
  std::string music;                // The tune playing now; empty for none.
  int music_loops = 0;
  int stops = 0;
  bool ambient = false;
};

struct FakeLog final : Log {
  void Write(std::string_view line) override { lines.emplace_back(line); }

  std::vector<std::string> lines;
};

struct FakeBrowser final : Browser {
  void Show(const std::string& web_address) override { opened.push_back(web_address); }

  std::vector<std::string> opened;
};

// The baked assets, of which a test can replace some.
struct FakeAssets final : Assets {
  std::string Read(std::string_view name) const override;

  FolderAssets baked{TORVANE_ASSETS_DIR};
  std::map<std::string, std::string, std::less<>> replaced;
};

class FakeStore final : public BufferedStore {
 public:
  // Loses the pending writes.
  void Kill() { Reset(flushed); }
  // Stores a value as if an earlier run had saved it.
  void Preset(const std::string& key, const std::string& json);

  Values flushed;  // What is on the disk.
  bool disk_full = false;

 private:
  bool Persist(const Values& changes) override;
};

struct FakeStores final : Stores {
  FakeStore& Open(std::string_view name) override { return by_name[std::string(name)]; }

  std::map<std::string, FakeStore> by_name;
};

struct RealNetwork {
  Http& http;
  SocialNetwork& social;
  Dispatcher& dispatcher;  // The one that those two answer through.
};

// A whole device in memory. Set `platform.device`, `platform.app` and `platform.random_seed` before starting a game.
struct FakePlatform {
  static constexpr const char* kServer = "http://server.test";

  // Given real graphics, such as an OffscreenRenderer's, the game can be drawn.
  // Given a real network, which the test then polls, it can go online.
  explicit FakePlatform(Graphics* real_graphics = nullptr, std::optional<RealNetwork> real = std::nullopt);
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  // Delivers the answers and events that are due; call it between frames.
  void Poll();
  // What the end of the process does: pending writes, unanswered requests and the music are gone.
  void Kill();

  FakeGraphics fake_graphics{TORVANE_ASSETS_DIR};
  Graphics& graphics;
  FakeAudio audio;
  FakeClock clock;
  FakeAssets assets;
  FakeStores stores;
  Dispatcher dispatcher;
  FakeHttp http{dispatcher};
  PictureLoader pictures;
  FakeSocial social{dispatcher};
  FakeLog log;
  LocalNotifications notifications{log};
  Attribution attribution{log};
  FakeBrowser browser;
  Platform platform;
};

}  // namespace torvane
