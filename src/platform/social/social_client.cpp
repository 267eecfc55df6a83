/*
 * Keeps a player's login and carries requests to the social server over HTTP. The login is the one
 * piece of state that the rest hangs on: user_ is empty when logged out, and SetUser changes it in
 * memory and in the login store together. Initialize has to run first, as it supplies the app id
 * and restores user_. Login events leave through Report, either from the answer to a login or, for
 * a log-out, from the next Poll.
 */
#include "platform/social/social_client.h"

#include <utility>

#include "engine/dispatcher.h"
#include "platform/json_answer.h"
#include "platform/store.h"

namespace torvane {
namespace {

constexpr std::string_view kStoreName = "SocialLogin";
constexpr std::string_view kLoginKey = "login";

DialogOutcome ReadOutcome(const nlohmann::json& answer) {
  const std::optional<std::string> status = AsText(Member(answer, "status"));
  // An answer with no status, or with an unknown one, counts as failed, so a dialog still gets an
  // outcome.
  if (status == "finished") return DialogOutcome::kFinished;
  return status == "cancelled" ? DialogOutcome::kCancelled : DialogOutcome::kFailed;
}

}  // namespace

SocialClient::SocialClient(std::string url, Http& http, Stores& stores, Dispatcher& dispatcher)
    : url_(std::move(url)), http_(http), stores_(stores), dispatcher_(dispatcher) {}

void SocialClient::Initialize(const std::string& app_id) {
  app_id_ = app_id;
  // Without support login_store_ stays null, which SetUser checks before saving.
  if (!IsSupported()) return;
  login_store_ = &stores_.Open(kStoreName);
  user_ = AsText(Member(ParseAnswer(login_store_->Get(kLoginKey).value_or("")), "user")).value_or("");
}

void SocialClient::SetLoginListener(Owner owner, std::function<void(LoginEvent)> listener) {
  listener_owner_ = std::move(owner);
  listener_ = std::move(listener);
}

void SocialClient::LogIn(const std::string& read_permissions) {
  // A second call while a login is under way is dropped; OnLoginAnswer clears the flag.
  if (std::exchange(logging_in_, true)) return;
  http_.PostForm(url_ + "/login", {{"app", app_id_}, {"permissions", read_permissions}}, lifetime_,
                 [this](const Http::Answer& answer) { OnLoginAnswer(answer); });
}

void SocialClient::LogOut() {
  SetUser("");
  // Only noted here, so that the listener is not called from inside LogOut. Two log-outs before a
  // Poll give one event.
  logout_unreported_ = true;
}

void SocialClient::RequestOwnProfile(Owner owner, ProfilesHandler handler) {
  RequestGraph("me", "picture,name,id", std::move(owner), [handler = std::move(handler)](const std::string& body) {
    if (const auto profile = AsProfile(ParseAnswer(body))) handler({*profile});
  });
}

void SocialClient::RequestFriends(const std::string& fields, Owner owner, ProfilesHandler handler) {
  RequestGraph("me/friends", fields, std::move(owner), [handler = std::move(handler)](const std::string& body) {
    if (const auto friends = AsProfileList(ParseAnswer(body))) handler(*friends);
  });
}

void SocialClient::RequestGraph(const std::string& path, const std::string& fields, Owner owner,
                                std::function<void(const std::string&)> handler) {
  if (!IsLoggedIn()) return;
  const std::string url = url_ + "/graph/" + path + "?" + EncodeForm({{"user", user_}, {"fields", fields}});
  // An answer that outlasted its login would bring the friends back after a log-out.
  auto deliver = [this, asked_as = user_, owner = std::move(owner), handler = std::move(handler)](const auto& answer) {
    // The request itself runs under the client's lifetime_, because this lambda reads user_, so
    // the caller's owner has to be checked here. If user 42 asked and has since logged out, user_
    // is empty, differs from asked_as, and the answer is dropped.
    if (answer && user_ == asked_as && owner.IsAlive()) handler(*answer);
  };
  http_.Get(url, lifetime_, std::move(deliver));
}

void SocialClient::Share(const SharePost& post, Owner owner, std::function<void(DialogOutcome)> handler) {
  const std::vector<FormField> form = {{"user", user_},           {"title", post.title},
                                       {"caption", post.caption}, {"description", post.description},
                                       {"link", post.link_url},   {"picture", post.picture_url}};
  // The lambda does not touch the client, so the caller's owner alone can govern the request.
  http_.PostForm(url_ + "/share", form, std::move(owner), [handler = std::move(handler)](const Http::Answer& answer) {
    handler(ReadOutcome(ParseAnswer(answer.value_or(""))));
  });
}

void SocialClient::SendGameRequest(const GameRequest& request) {
  http_.PostForm(url_ + "/invite",
                 {{"user", user_}, {"title", request.title}, {"message", request.message}, {"to", request.recipients}},
                 lifetime_, nullptr);
}

void SocialClient::Poll() {
  if (std::exchange(logout_unreported_, false)) Report(LoginEvent::kLoggedOut);
}

void SocialClient::OnLoginAnswer(const Http::Answer& answer) {
  // Cleared before the report, so that a listener may call LogIn again at once.
  logging_in_ = false;
  const nlohmann::json parsed = ParseAnswer(answer.value_or(""));
  const DialogOutcome outcome = ReadOutcome(parsed);
  const std::optional<SocialProfile> player = AsProfile(Member(parsed, "user"));
  // A finished login without a readable profile is reported as failed, since there would be no id
  // to log in with.
  if (outcome == DialogOutcome::kFinished && player) {
    // Set before the report, so that the listener already finds IsLoggedIn true.
    SetUser(player->id);
    Report(LoginEvent::kLoggedIn);
  } else {
    Report(outcome == DialogOutcome::kCancelled ? LoginEvent::kCancelled : LoginEvent::kFailed);
  }
}

void SocialClient::SetUser(std::string user) {
  user_ = std::move(user);
  if (!login_store_) return;
  login_store_->Set(kLoginKey, nlohmann::json{{"user", user_}}.dump());
  login_store_->Flush();
}

void SocialClient::Report(LoginEvent event) {
  if (listener_ && listener_owner_.IsAlive()) dispatcher_.Run(listener_, event);
}

}  // namespace torvane
