#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/lifetime.h"

namespace torvane {

enum class LoginEvent { kLoggedIn, kLoggedOut, kCancelled, kFailed };
enum class DialogOutcome { kFinished, kCancelled, kFailed };

struct SocialProfile {
  std::string id;
  std::string name;
  std::string picture_url;

  bool operator==(const SocialProfile&) const = default;
};

struct SharePost {
  std::string title;
  std::string caption;
  std::string description;
  std::string link_url;
  std::string picture_url;

  bool operator==(const SharePost&) const = default;
};

struct GameRequest {
  std::string title;
  std::string message;
  std::string recipients;  // Ids joined by commas.

  bool operator==(const GameRequest&) const = default;
};

// The social network. Events and answers arrive between frames, never from inside the call that asked, and only while
// their owner lives. A login and a share always report how they ended; a failed request calls nothing.
class SocialNetwork {
 public:
  using ProfilesHandler = std::function<void(const std::vector<SocialProfile>&)>;

  virtual ~SocialNetwork() = default;

  // Without support every login and share fails and no request is answered.
  virtual bool IsSupported() const = 0;
  // Also restores the login of an earlier run, without an event.
  virtual void Initialize(const std::string& app_id) = 0;
  virtual void SetLoginListener(Owner owner, std::function<void(LoginEvent)> listener) = 0;

  virtual bool IsLoggedIn() const = 0;
  virtual void LogIn(const std::string& read_permissions) = 0;
  virtual void LogOut() = 0;

  // The first profile of the answer is the player's.
  virtual void RequestOwnProfile(Owner owner, ProfilesHandler handler) = 0;
  // The friends who play. `fields` are joined by commas.
  virtual void RequestFriends(const std::string& fields, Owner owner, ProfilesHandler handler) = 0;
  // A graph GET such as "me". The handler gets the answer unchecked; it ought to be JSON.
  virtual void RequestGraph(const std::string& path, const std::string& fields, Owner owner,
                            std::function<void(const std::string&)> handler) = 0;

  virtual bool CanShare() const = 0;
  virtual void Share(const SharePost& post, Owner owner, std::function<void(DialogOutcome)> handler) = 0;
  virtual void SendGameRequest(const GameRequest& request) = 0;
};

}  // namespace torvane
