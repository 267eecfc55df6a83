/*
 * Each request is recorded for good in one list and queued in another until an answer comes, from
 * Reply at once or from a served route at Poll. Both ways end in Deliver, which drops the answer
 * if the owner has gone.
 */
#include "support/fake_http.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace torvane {

void FakeHttp::Get(const std::string& url, Owner owner, Handler handler) {
  PostForm(url, {}, std::move(owner), std::move(handler));
}

void FakeHttp::PostForm(const std::string& url, const std::vector<FormField>& form, Owner owner, Handler handler) {
  const auto data = std::ranges::find(form, "data", &FormField::name);
  sent_.push_back({url, EncodeForm(form), data == form.end() ? "" : data->value});
  waiting_.push_back({url, std::move(owner), std::move(handler)});
}

// `skip` counts down only on matching addresses, because && stops early: with 1, the first match
// is passed over and the second is answered.
void FakeHttp::Reply(std::string_view url_end, const Answer& answer, int skip) {
  const auto found = std::ranges::find_if(
      waiting_, [&](const Waiting& request) { return request.url.ends_with(url_end) && skip-- == 0; });
  if (found == waiting_.end()) throw std::logic_error("no request waits at " + std::string(url_end));
  // Leaves the queue before delivery, as a handler that sends a new request would invalidate
  // `found`.
  const Waiting request = std::move(*found);
  waiting_.erase(found);
  Deliver(request, answer);
}

void FakeHttp::Poll() {
  if (served_.empty()) return;
  // Requests that handlers make meanwhile land in the emptied queue and wait for the next Poll.
  for (Waiting& request : std::exchange(waiting_, {})) {
    const auto served =
        std::ranges::find_if(served_, [&](const auto& route) { return request.url.ends_with(route.first); });
    // Where several routes fit, the first in key order has been chosen, not the longest.
    if (served == served_.end()) {
      waiting_.push_back(std::move(request));
    } else {
      Deliver(request, served->second);
    }
  }
}

std::vector<FakeHttp::Request> FakeHttp::Sent(std::string_view url_end) const {
  std::vector<Request> matching;
  for (const Request& request : sent_) {
    if (request.url.ends_with(url_end)) matching.push_back(request);
  }
  return matching;
}

void FakeHttp::Deliver(const Waiting& request, const Answer& answer) {
  if (request.handler && request.owner.IsAlive()) dispatcher_.Run(request.handler, answer);
}

}  // namespace torvane
