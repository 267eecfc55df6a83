#pragma once

#include <map>

#include "engine/dispatcher.h"
#include "platform/http.h"

namespace torvane {

// Records requests and answers them as the test says. A request that is given no answer waits for ever.
class FakeHttp final : public Http {
 public:
  struct Request {
    std::string url;
    std::string body;  // The encoded form; empty for a GET.
    std::string data;  // The form's field "data", not encoded.
  };

  explicit FakeHttp(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

  void Get(const std::string& url, Owner owner, Handler handler) override;
  void PostForm(const std::string& url, const std::vector<FormField>& form, Owner owner, Handler handler) override;

  // From the next Poll on, answers every request whose address ends with `url_end`. std::nullopt is a failure.
  void Serve(const std::string& url_end, Answer answer) { served_[url_end] = std::move(answer); }
  // Answers, right now, the oldest waiting request to such an address (or a later one). Throws when there is none.
  void Reply(std::string_view url_end, const Answer& answer, int skip = 0);
  void Poll();
  // Forgets the waiting requests, as the end of the process does.
  void Abandon() { waiting_.clear(); }

  // Every request made so far whose address ends with `url_end`, oldest first.
  std::vector<Request> Sent(std::string_view url_end = "") const;

 private:
  struct Waiting {
    std::string url;
    Owner owner;
    Handler handler;
  };

  void Deliver(const Waiting& request, const Answer& answer);

  Dispatcher& dispatcher_;
  std::vector<Request> sent_;
  std::vector<Waiting> waiting_;
  std::map<std::string, Answer> served_;
};

}  // namespace torvane
