/*
 * Builds the services in a fixed order and runs the main loop over them. Each turn of the loop
 * empties the event queue, then waits in the background, runs a frame or takes a nap. A frame
 * polls the network before it steps the application, and draws once however many steps are due.
 * Steps are paced by the steady clock, so a change of the wall clock does not disturb them.
 */
#include "platform/desktop/desktop.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/dispatcher.h"
#include "engine/frame_clock.h"
#include "platform/attribution.h"
#include "platform/curl/curl_http.h"
#include "platform/desktop/system_clock.h"
#include "platform/folder_assets.h"
#include "platform/gles/gles_graphics.h"
#include "platform/local_notifications.h"
#include "platform/log.h"
#include "platform/picture_loader.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_window.h"
#include "platform/social/social_client.h"
#include "platform/sqlite/sqlite_stores.h"

namespace torvane {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Bounded only because a signal that another thread takes does not end the wait.
constexpr int kBackgroundWaitMs = 500;
// Where presenting does not wait for the display, sleep through most of a step and then feel for its end.
constexpr auto kMostOfAStep = 14ms;
constexpr auto kShortNap = 1ms;

class StderrLog final : public Log {
 public:
  explicit StderrLog(bool enabled) : enabled_(enabled) {}

  void Write(std::string_view line) override {
    if (enabled_) fmt::print(stderr, "{}\n", line);
  }

 private:
  bool enabled_;
};

// The name is appended to ProgramFolder() as it stands, so that folder has to end with a
// separator. Checking here, before the window opens, turns a wrong folder into one clear line
// instead of a failed read later.
std::string AssetsFolder(const DesktopOptions& options) {
  std::string folder = options.assets_dir.empty() ? ProgramFolder() + "assets" : options.assets_dir;
  if (!std::filesystem::is_directory(folder)) throw std::runtime_error("cannot find the assets at " + folder);
  return folder;
}

// Strips every slash at the end, so "a//" becomes "a" and "/" becomes an empty text.
std::string WithoutTrailingSlash(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  return url;
}

DeviceInfo DescribeDevice(const DesktopOptions& options, const SdlWindow& window) {
  // Zeroed first, so that a failing uname leaves empty texts rather than garbage.
  utsname system{};
  uname(&system);
  return {.screen_width = window.PixelSize().x,
          .screen_height = window.PixelSize().y,
          .dpi = options.dpi.value_or(window.Dpi()),
          .language = options.language.empty() ? UserLanguage() : options.language,
          .os = fmt::format("{} {} {}", system.sysname, system.release, system.machine)};
}

// The distribution spans all 64 bits by default and draws from the device as often as it needs to
// fill them.
std::uint64_t FreshSeed() {
  std::random_device entropy;
  return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

}  // namespace

// Members are made from the top down and destroyed from the bottom up, so each stands below those
// it refers to: the stores below their log, the social client below http, and the platform below
// everything it points at. Moving one can leave another holding a reference to something not yet
// made.
struct Desktop::Services {
  explicit Services(const DesktopOptions& options)
      : log(options.verbose),
        assets(AssetsFolder(options)),
        stores(options.save_dir.empty() ? UserFolder() : options.save_dir, save_log),
        graphics(assets.folder()),
        social(WithoutTrailingSlash(options.social_url), http, stores, dispatcher) {
    for (const std::string& picture : options.first_pictures) graphics.Prefetch(picture);
    window.emplace(options.title, options.width, options.height);
    platform.device = DescribeDevice(options, *window);
    platform.app = options.app;
    platform.app.server_url = WithoutTrailingSlash(options.app.server_url);
    platform.random_seed = FreshSeed();
  }

  void PumpEvents(SdlEvents& events) {
    SDL_Event event;
    while (!events.has_quit() && SDL_PollEvent(&event) != 0) {
      // The new size is set before the event itself is handled, so a handler already works with
      // the present screen.
      if (event.type == SDL_WINDOWEVENT) events.SetScreen(window->PixelSize(), window->PixelsPerUnit());
      if (event.type == SDL_RENDER_DEVICE_RESET) {
        // The new context must be there first, since restoring the graphics only forgets what the
        // old one held and builds again on the next draw.
        window->ReplaceContext();
        graphics.RestoreContext();
      }
      events.Handle(event);
    }
  }

  // Network answers are taken before the steps, so that the steps can already act on them. Several
  // steps may be due after a slow frame, but only the last state is drawn.
  void RunFrame(Application& application, int steps) {
    http.Poll();
    social.Poll();
    for (int step = 0; step < steps; ++step) application.Step();
    application.Draw();
    window->Present();
    audio.OpenDevice();  // After the first frame, which need not wait for it, yet ahead of the first effect.
  }

  StderrLog log;
  StderrLog save_log{true};  // Trouble with the saves is worth a line in every build.
  FolderAssets assets;
  SqliteStores stores;
  std::optional<SdlWindow> window;  // Opened after the graphics have begun decoding, yet closed after them.
  GlesGraphics graphics;
  SdlAudio audio{assets, log};
  SystemClock clock;
  Dispatcher dispatcher;
  CurlHttp http{dispatcher, log};
  PictureLoader pictures{http, graphics};
  SocialClient social;
  LocalNotifications notifications{log};
  Attribution attribution{log};
  SdlBrowser browser;
  Platform platform{graphics, audio,         clock,       assets,  stores, http,      pictures,
                    social,   notifications, attribution, browser, log,    dispatcher};
};

Desktop::Desktop(const DesktopOptions& options) : services_(std::make_unique<Services>(options)) {}

Desktop::~Desktop() = default;

Platform& Desktop::platform() { return services_->platform; }

void Desktop::Run(Application& application) {
  SdlEvents events(application, services_->window->PixelSize(), services_->window->PixelsPerUnit());
  FrameClock frame_clock;
  for (services_->PumpEvents(events); !events.has_quit(); services_->PumpEvents(events)) {
    const SteadyClock::time_point now = SteadyClock::now();
    if (!events.active()) {
      // Time spent in the background must not come back as a burst of steps.
      frame_clock.Reset();
      services_->audio.CloseDevice();
      // Without an event to fill, SDL leaves the one that ended the wait in the queue, where the
      // next PumpEvents finds it.
      SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
    } else if (const int steps = frame_clock.Advance(std::chrono::duration<double>(now.time_since_epoch()).count())) {
      services_->RunFrame(application, steps);
      // Counted from the start of the turn: after 5 ms of work this sleeps 9 ms, and after 16 ms
      // it does not sleep at all.
      std::this_thread::sleep_until(now + kMostOfAStep);
    } else {
      std::this_thread::sleep_for(kShortNap);
    }
  }
}

}  // namespace torvane
