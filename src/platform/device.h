#pragma once

#include <string>

namespace torvane {

// The device as it was at launch; later sizes arrive through Application::Resize.
struct DeviceInfo {
  int screen_width = 1176;  // Pixels.
  int screen_height = 640;
  double dpi = 96;
  std::string language = "en";  // The first preferred language, as a bare lower-case code.
  std::string os;               // Free text that ends with the model, such as "Linux 6.1.0 x86_64".
};

// The installed application and the server it was pointed at.
struct AppInfo {
  std::string id;
  std::string version;
  std::string server_url;  // No trailing slash. Empty without a server, which makes every request to it fail.
};

}  // namespace torvane
