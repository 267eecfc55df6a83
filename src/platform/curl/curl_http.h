#pragma once

#include <cstddef>
#include <list>

#include <curl/curl.h>

#include "platform/http.h"

namespace torvane {

class Dispatcher;
class Log;

struct HttpLimits {
  std::size_t max_body_bytes = std::size_t{8} << 20;
  long connect_seconds = 15;
  long silence_seconds = 20;  // A connection that stays this quiet is dead.
};

// HTTP and verified HTTPS, and no other protocol, on libcurl's multi interface. Requests in flight at destruction are
// abandoned.
class CurlHttp final : public Http {
 public:
  CurlHttp(Dispatcher& dispatcher, Log& log, HttpLimits limits = {});
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;
  ~CurlHttp() override;

  void Get(const std::string& url, Owner owner, Handler handler) override;
  void PostForm(const std::string& url, const std::vector<FormField>& form, Owner owner, Handler handler) override;

  // Moves every transfer on without waiting, and answers those that have ended.
  void Poll();
  bool idle() const;

 private:
  struct Transfer;

  CURL* Start(const std::string& url, Owner owner, Handler handler);
  void CollectResults();
  Answer TakeAnswer(Transfer& transfer);

  Dispatcher& dispatcher_;
  Log& log_;
  HttpLimits limits_;
  CURLM* multi_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::list<Transfer> transfers_;
};

}  // namespace torvane
