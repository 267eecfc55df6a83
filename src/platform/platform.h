#pragma once

#include <cstdint>

#include "platform/device.h"

namespace torvane {

class Assets;
class Attribution;
class Audio;
class Browser;
class Clock;
class Dispatcher;
class Graphics;
class Http;
class LocalNotifications;
class Log;
class PictureLoader;
class SocialNetwork;
class Stores;

// Everything the game gets from the device. The services outlive the game and are used from its one thread.
struct Platform {
  Graphics& graphics;
  Audio& audio;
  Clock& clock;
  Assets& assets;
  Stores& stores;
  Http& http;
  PictureLoader& pictures;
  SocialNetwork& social;
  LocalNotifications& notifications;
  Attribution& attribution;
  Browser& browser;
  Log& log;
  Dispatcher& dispatcher;  // The services call the game back through this, one answer at a time.
  DeviceInfo device;
  AppInfo app;
  std::uint64_t random_seed = 0;
};

}  // namespace torvane
