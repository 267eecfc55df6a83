#pragma once

#include <span>
#include <string_view>

#include "shell/game_data.h"
#include "shell/notice.h"

namespace torvane {

// Gives the player one thing, saves it at once, and returns the notice that tells of it. An item of an unknown kind
// gives nothing, and its notice shows no icon.
InfoNotify Grant(const RewardItem& item);

// The same for a bundle. Its notice, headed by the string `message_id`, lists the items from the last to the first,
// leaving out those of an unknown kind.
InfoNotify GrantAll(std::span<const RewardItem> items, std::string_view message_id = "got_text");

// The picture of the common atlas that stands for an item of a known kind.
std::string IconOf(const RewardItem& item);

}  // namespace torvane
