/*
 * Answers requests from a script, counted in frames. A reply is chosen when the request is made
 * and waits in under_way_ until Poll hands it over, before a frame of the rig.
 */
#include "soak/world/online_rig.h"

#include <utility>

namespace torvane {

void ScriptedNetwork::Get(const std::string& url, Owner owner, Handler handler) {
  under_way_.push_back({respond(url), std::move(owner), std::move(handler)});
}

void ScriptedNetwork::PostForm(const std::string& url, const std::vector<FormField>&, Owner owner, Handler handler) {
  Get(url, std::move(owner), std::move(handler));
}

void ScriptedNetwork::Poll() {
  // The list is emptied first, so a request made by a handler joins the new list and waits for the
  // next Poll.
  for (Delivery& delivery : std::exchange(under_way_, {})) {
    // A reply 2 frames late is held back twice and arrives with the third Poll.
    if (delivery.reply.frames_late-- > 0) {
      under_way_.push_back(std::move(delivery));
    } else if (delivery.handler && delivery.owner.IsAlive()) {
      dispatcher_.Run(delivery.handler, delivery.reply.answer);
    }
  }
}

void ScriptedNetwork::Hurry() {
  for (Delivery& delivery : under_way_) delivery.reply.frames_late = 0;
}

OnlineRig::OnlineRig() : rig_(nullptr, RealNetwork{network_, NewSocialClient(), dispatcher_}) {
  rig_.before_frame = [this] {
    network_.Poll();
    social_->Poll();
  };
}

void OnlineRig::Restart() {
  // Otherwise answers meant for the old client could arrive after the launch.
  network_.Abandon();
  NewSocialClient();
  rig_.Restart();
}

// Always at the same address, which the platform refers to.
SocialClient& OnlineRig::NewSocialClient() {
  return social_.emplace("http://social.test", network_, social_stores_, dispatcher_);
}

}  // namespace torvane
