#pragma once

#include <string>

namespace torvane {

// The system's web browser.
class Browser {
 public:
  virtual ~Browser() = default;

  // Addresses come from downloaded data, so anything but a web address is dropped.
  void Open(const std::string& url);

 private:
  virtual void Show(const std::string& web_address) = 0;
};

}  // namespace torvane
