#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/social/social_client.h"
#include "support/rig.h"

namespace torvane {

// A network on which one function decides what answers each request, and when.
class ScriptedNetwork final : public Http {
 public:
  struct Reply {
    Answer answer;
    int frames_late = 0;
  };

  explicit ScriptedNetwork(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

  void Get(const std::string& url, Owner owner, Handler handler) override;
  void PostForm(const std::string& url, const std::vector<FormField>&, Owner owner, Handler handler) override;

  // One frame passes.
  void Poll();
  // Whatever is on its way arrives with the next frame.
  void Hurry();
  void Abandon() { under_way_.clear(); }

  std::function<Reply(const std::string& url)> respond = [](const std::string&) { return Reply{}; };

 private:
  struct Delivery {
    Reply reply;
    Owner owner;
    Handler handler;
  };

  Dispatcher& dispatcher_;
  std::vector<Delivery> under_way_;
};

// The rig with the real client of the social network, and both on a scripted network.
class OnlineRig {
 public:
  OnlineRig();

  // Kills the process and launches it again. A login outlasts that, and the answers on their way do not.
  void Restart();

  ScriptedNetwork& network() { return network_; }
  Rig& rig() { return rig_; }

 private:
  SocialClient& NewSocialClient();

  Dispatcher dispatcher_;
  ScriptedNetwork network_{dispatcher_};
  FakeStores social_stores_;
  std::optional<SocialClient> social_;
  Rig rig_;
};

}  // namespace torvane
