/*
 * Passes a URL to the platform's Show only when IsWebAddress accepts it.
 */
#include "platform/browser.h"

#include "platform/http.h"

namespace torvane {

void Browser::Open(const std::string& url) {
  if (IsWebAddress(url)) Show(url);
}

}  // namespace torvane
