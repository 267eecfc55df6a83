#pragma once

#include <string>

#include "platform/browser.h"

namespace torvane {

class SdlBrowser final : public Browser {
  void Show(const std::string& web_address) override;
};

// The folder that the program lies in, with a trailing slash.
std::string ProgramFolder();
// The system's per-user folder for this game. Throws std::runtime_error when it cannot be made.
std::string UserFolder();
// The user's first preferred language, "en" when there is none.
std::string UserLanguage();

}  // namespace torvane
