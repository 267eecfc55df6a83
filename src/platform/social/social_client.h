#pragma once

#include "platform/http.h"
#include "platform/social_network.h"

namespace torvane {

class Dispatcher;
class Store;
class Stores;

// Stands in for a social network's SDK by speaking plain HTTP to `url`, which torvane-server answers under /social
// (docs/server.md). With an empty `url` the device has no support, since every request then fails.
class SocialClient final : public SocialNetwork {
 public:
  SocialClient(std::string url, Http& http, Stores& stores, Dispatcher& dispatcher);

  bool IsSupported() const override { return !url_.empty(); }
  void Initialize(const std::string& app_id) override;
  void SetLoginListener(Owner owner, std::function<void(LoginEvent)> listener) override;

  bool IsLoggedIn() const override { return !user_.empty(); }
  void LogIn(const std::string& read_permissions) override;
  void LogOut() override;

  void RequestOwnProfile(Owner owner, ProfilesHandler handler) override;
  void RequestFriends(const std::string& fields, Owner owner, ProfilesHandler handler) override;
  void RequestGraph(const std::string& path, const std::string& fields, Owner owner,
                    std::function<void(const std::string&)> handler) override;

  bool CanShare() const override { return IsLoggedIn(); }
  void Share(const SharePost& post, Owner owner, std::function<void(DialogOutcome)> handler) override;
  void SendGameRequest(const GameRequest& request) override;

  // Reports a log-out, the one event that needs no answer from the network.
  void Poll();

 private:
  void OnLoginAnswer(const Http::Answer& answer);
  void SetUser(std::string user);
  void Report(LoginEvent event);

  std::string url_;
  Http& http_;
  Stores& stores_;
  Dispatcher& dispatcher_;
  Store* login_store_ = nullptr;
  std::string app_id_;
  std::string user_;
  bool logging_in_ = false;
  bool logout_unreported_ = false;
  Owner listener_owner_;
  std::function<void(LoginEvent)> listener_;
  Lifetime lifetime_;
};

}  // namespace torvane
