#pragma once

#include <optional>

#include "engine/dispatcher.h"
#include "platform/social_network.h"

namespace torvane {

// A social network that answers at the next Poll from its public fields. An absent answer is a failed request.
class FakeSocial final : public SocialNetwork {
 public:
  explicit FakeSocial(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

  bool IsSupported() const override { return supported; }
  void Initialize(const std::string& id) override { app_id = id; }
  void SetLoginListener(Owner owner, std::function<void(LoginEvent)> listener) override;
  bool IsLoggedIn() const override { return logged_in; }
  void LogIn(const std::string& read_permissions) override;
  void LogOut() override;
  void RequestOwnProfile(Owner owner, ProfilesHandler handler) override;
  void RequestFriends(const std::string& fields, Owner owner, ProfilesHandler handler) override;
  void RequestGraph(const std::string& path, const std::string& fields, Owner owner,
                    std::function<void(const std::string&)> handler) override;
  bool CanShare() const override { return logged_in; }
  void Share(const SharePost& post, Owner owner, std::function<void(DialogOutcome)> handler) override;
  void SendGameRequest(const GameRequest& request) override { game_requests.push_back(request); }

  // Delivers what was asked for before this call, unless `holding`.
  void Poll();
  // Forgets what has not been delivered, as the end of the process does.
  void Abandon() { due_.clear(); }

  bool supported = true;
  bool logged_in = false;
  bool holding = false;
  LoginEvent login_outcome = LoginEvent::kLoggedIn;
  DialogOutcome share_outcome = DialogOutcome::kFinished;
  std::optional<SocialProfile> player = SocialProfile{"100", "Player", "http://social.test/100.png"};
  std::optional<std::vector<SocialProfile>> friends = std::vector<SocialProfile>{};
  std::optional<std::vector<SocialProfile>> invitable = std::vector<SocialProfile>{};
  std::optional<std::string> raw_graph_answer;  // When set, the answer to every graph request.

  std::string app_id;
  std::vector<std::string> requests;  // Such as "login public_profile,user_friends", "profile" or "me picture".
  std::vector<SharePost> shares;
  std::vector<GameRequest> game_requests;

 private:
  std::optional<std::string> GraphAnswer(const std::string& path) const;
  void Report(LoginEvent event);
  void Later(Owner owner, std::function<void()> delivery);

  Dispatcher& dispatcher_;
  Owner listener_owner_;
  std::function<void(LoginEvent)> listener_;
  std::vector<std::pair<Owner, std::function<void()>>> due_;
};

}  // namespace torvane
