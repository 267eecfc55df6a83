/*
 * Requests are not answered inside the call: each queues a delivery with Later, and Poll runs
 * those whose owner still lives through the dispatcher. A delivery reads the public fields only
 * when it runs, so a test can still change an answer between the request and the Poll.
 */
#include "support/fake_social.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace torvane {
namespace {

// The picture's address lies two objects deep: {"id": "100", "name": "Player", "picture": {"data":
// {"url": "..."}}}.
nlohmann::json ToJson(const SocialProfile& profile) {
  return {{"id", profile.id}, {"name", profile.name}, {"picture", {{"data", {{"url", profile.picture_url}}}}}};
}

}  // namespace

void FakeSocial::SetLoginListener(Owner owner, std::function<void(LoginEvent)> listener) {
  listener_owner_ = std::move(owner);
  listener_ = std::move(listener);
}

// The listener's owner is copied now, but the outcome and the listener itself are looked up at
// delivery.
void FakeSocial::LogIn(const std::string& read_permissions) {
  requests.push_back("login " + read_permissions);
  Later(listener_owner_, [this] { Report(supported ? login_outcome : LoginEvent::kFailed); });
}

void FakeSocial::LogOut() {
  Later(listener_owner_, [this] { Report(LoginEvent::kLoggedOut); });
}

void FakeSocial::RequestOwnProfile(Owner owner, ProfilesHandler handler) {
  requests.emplace_back("profile");
  // Without a player the handler is not called at all, which differs from a call with an empty
  // list.
  Later(std::move(owner), [this, handler = std::move(handler)] {
    if (player) handler({*player});
  });
}

void FakeSocial::RequestFriends(const std::string& fields, Owner owner, ProfilesHandler handler) {
  requests.push_back("me/friends " + fields);
  Later(std::move(owner), [this, handler = std::move(handler)] {
    if (friends) handler(*friends);
  });
}

void FakeSocial::RequestGraph(const std::string& path, const std::string& fields, Owner owner,
                              std::function<void(const std::string&)> handler) {
  requests.push_back(path + " " + fields);
  Later(std::move(owner), [this, path, handler = std::move(handler)] {
    if (const auto answer = GraphAnswer(path)) handler(*answer);
  });
}

void FakeSocial::Share(const SharePost& post, Owner owner, std::function<void(DialogOutcome)> handler) {
  shares.push_back(post);
  Later(std::move(owner), [this, handler = std::move(handler)] { handler(share_outcome); });
}

void FakeSocial::Poll() {
  if (holding) return;
  // Empties the queue first, so whatever a delivery asks for waits until the next Poll.
  for (const auto& [owner, delivery] : std::exchange(due_, {})) {
    if (owner.IsAlive()) dispatcher_.Run(delivery);
  }
}

// The raw answer wins over every path. A "me" without a player falls through to the next test and
// yields nothing, as does an unknown path.
std::optional<std::string> FakeSocial::GraphAnswer(const std::string& path) const {
  if (raw_graph_answer) return raw_graph_answer;
  if (path == "me" && player) return ToJson(*player).dump();
  if (path != "me/invitable_friends" || !invitable) return std::nullopt;
  // Starts as an array, so that an empty list gives {"data": []} and not null.
  nlohmann::json data = nlohmann::json::array();
  for (const SocialProfile& profile : *invitable) data.push_back(ToJson(profile));
  return nlohmann::json{{"data", data}}.dump();
}

// The state changes before the listener runs, so a listener that asks IsLoggedIn sees the new one.
// A failed login also leaves `logged_in` false.
void FakeSocial::Report(LoginEvent event) {
  logged_in = event == LoginEvent::kLoggedIn;
  listener_(event);
}

void FakeSocial::Later(Owner owner, std::function<void()> delivery) {
  due_.emplace_back(std::move(owner), std::move(delivery));
}

}  // namespace torvane
