/*
 * Gives a save its device id and type, and records whether this is an install or a launch.
 * SettleInstallIdentity has to run before ReportLaunch, since it sets the Config fields that
 * identify the player.
 */
#include "screens/title/install_identity.h"

#include "shell/config.h"

namespace torvane {
namespace {

constexpr int kIdLength = 24;
constexpr std::size_t kShortestType = 5;

// The last character of each is never drawn, so the server knows no id with an "m" or a "0".
constexpr std::string_view kLetters = "qwertyuioplkjhgfdsazxcvbm";
constexpr std::string_view kDigits = "1234567890";

}  // namespace

std::string GenerateId(Random& random) {
  std::string id;
  for (int i = 0; i < kIdLength; ++i) {
    // The choice between letters and digits comes first and is even, so digits turn up about as
    // often as letters although there are fewer of them.
    const std::string_view alphabet = random.Next() < 0.5 ? kLetters : kDigits;
    id += alphabet[random.Below(static_cast<int>(alphabet.size()) - 1)];
  }
  return id;
}

std::string DeviceTypeOf(std::string_view os) {
  if (os.size() <= kShortestType) return std::string(os);
  // The search starts at size - 6, so at least five characters follow the blank it finds. "Android
  // 14 Pixel" has 16 characters, the search starts at 10 and the result is "Pixel"; "Windows 10"
  // has no blank early enough and stays whole. The length check above keeps this unsigned
  // subtraction from wrapping.
  const std::size_t blank = os.rfind(' ', os.size() - kShortestType - 1);
  return std::string(blank == std::string_view::npos ? os : os.substr(blank + 1));
}

void SettleInstallIdentity() {
  const Platform& services = *Config::services;
  SaveStore& store = *Config::my_so;
  Config::build_version = services.app.version;
  Config::build_package = services.app.id;
  if (!store.Read(key::kDeviceId)) store.Write(key::kDeviceId, GenerateId(Config::random));
  Config::device_id = store.Read(key::kDeviceId).value_or("");
  Config::device_type = store.Adopt(key::kDeviceType, DeviceTypeOf(services.device.os));
}

void ReportLaunch() {
  SaveStore& store = *Config::my_so;
  store.Bind(key::kPockets, Config::pockets);
  // Must be read before the write below, which would make every first start look like a later one.
  const bool installed = store.Read(key::kFirstTime).has_value();
  if (!installed) store.Write(key::kFirstTime, -1);
  Config::CreatePocket("no_level", installed ? "Launch" : "Install");
  Config::checkInternetConnection();
}

}  // namespace torvane
