#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace torvane {

class Application;

// Empty texts and absent values mean "as the system has it".
struct DesktopOptions {
  std::string title;
  int width = 1176;
  int height = 640;
  std::optional<double> dpi;
  std::string language;
  std::string save_dir;
  std::string assets_dir;  // By default "assets" beside the program.
  std::string social_url;  // Empty: the device does not support the social network.
  AppInfo app;
  // Pictures among the assets that the first screen needs; they decode while the window opens.
  std::vector<std::string> first_pictures;
  // Whether the debug log goes to stderr.
  bool verbose = false;
};

// A desktop window playing the part of a phone: owns all the real services and the main loop.
class Desktop {
 public:
  // Throws std::runtime_error with one line for the user: no assets, no display or an unwritable save folder.
  explicit Desktop(const DesktopOptions& options);
  ~Desktop();

  Platform& platform();
  // Drives `application` until the window is closed or the process is asked to end.
  void Run(Application& application);

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace torvane
