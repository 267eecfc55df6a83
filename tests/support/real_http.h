#pragma once

#include <chrono>
#include <thread>

#include "platform/curl/curl_http.h"
#include "support/fake_platform.h"

namespace torvane {

// The real HTTP client, for tests that wait for its answers.
struct RealHttp {
  explicit RealHttp(HttpLimits limits = {}) : client(dispatcher, log, limits) {}

  // Returns once no request is left, those made by the answers included.
  void Settle() {
    for (client.Poll(); !client.idle(); client.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  Http::Answer Get(const std::string& url) {
    client.Get(url, lifetime, Keep());
    Settle();
    return last_answer;
  }

  Http::Answer Post(const std::string& url, const std::vector<FormField>& form) {
    client.PostForm(url, form, lifetime, Keep());
    Settle();
    return last_answer;
  }

  Http::Handler Keep() {
    last_answer = "never answered";
    return [this](const Http::Answer& answer) { last_answer = answer; };
  }

  Dispatcher dispatcher;
  FakeLog log;
  CurlHttp client;
  Lifetime lifetime;
  Http::Answer last_answer;
};

}  // namespace torvane
