/*
 * Fetches the friends who can be invited, keeps their rows in Config::all_friends and sends a game
 * request to the selected ones. The windows share these rows, so CreateInvite places them in one
 * list and CleanInviteScroll takes them out again. GetInvites reads the selection at the moment of
 * sending.
 */
#include <cstdlib>

#include "online/friend_data.h"
#include "online/invite_window.h"
#include "platform/json_answer.h"
#include "platform/social_network.h"
#include "shell/config.h"
#include "shell/screens.h"

namespace torvane {
namespace {

constexpr std::size_t kMaxRows = 50;
constexpr int kColumns = 2;

// Friends beyond what a window shows could never be invited, so they get no row and no picture is fetched for them.
void ReplaceRows(const std::vector<SocialProfile>& invitable) {
  Config::all_friends.clear();
  // Walks the answer backwards: of 60 friends, the 60th down to the 11th get rows.
  for (auto person = invitable.rbegin(); person != invitable.rend() && Config::all_friends.size() < kMaxRows;
       ++person) {
    Config::all_friends.push_back(std::make_shared<FriendData>(person->id, person->name, person->picture_url));
  }
  if (Config::map) RefillInvitations(*Config::map);
  if (Config::lvl) RefillInvitations(*Config::lvl);
}

// From the last row to the first.
std::string GetInvites() {
  std::string ids;
  for (const Ref<FriendData>& row : Config::all_friends) {
    // CleanInviteScroll leaves its rows selected, so a row without a parent must not count. Rows
    // A, B, C give "A", then "B,A", then "C,B,A", with no stray comma.
    if (row->Parent() && row->selected()) ids.insert(0, ids.empty() ? row->id : row->id + ",");
  }
  return ids;
}

}  // namespace

void Config::GetAllFriends() {
  services->social.RequestGraph("me/invitable_friends", "picture,name,id", lifetime, [](const std::string& answer) {
    const auto invitable = AsProfileList(ParseAnswer(answer));
    if (invitable && !invitable->empty()) ReplaceRows(*invitable);
  });
}

void Config::CreateInvite(Container& list) {
  for (int i = 0; i < std::ssize(all_friends); ++i) {
    // With two columns, row index 5 lands in row 2, column 1.
    const auto [row, column] = std::div(i, kColumns);
    all_friends[i]->MoveTo({kInviteRowPitch.x * column, kInviteRowPitch.y * row});
    list.AddChild(all_friends[i]);
  }
}

void Config::CleanInviteScroll() {
  SelectAllInvites(true);
  for (const Ref<FriendData>& row : all_friends) row->RemoveFromParent();
}

void Config::SelectAllInvites(bool selected) {
  for (const Ref<FriendData>& row : all_friends) row->SetSelect(selected);
}

void Config::InviteFb() {
  services->social.SendGameRequest(
      {.title = "Play my game", .message = "Play this game with me!", .recipients = GetInvites()});
}

}  // namespace torvane
