/*
 * Defines Config's online functions with empty bodies, apart from IsFb, which still asks the
 * social service. Several are also defined in the other sources here, and a program may hold one
 * definition of each, so this is linked instead of those, not beside them.
 */
#include "platform/social_network.h"
#include "shell/config.h"

namespace torvane {

bool Config::IsFb() { return services->social.IsLoggedIn(); }
void Config::CreatePocket(std::optional<std::string>, std::string, std::string) {}
void Config::checkInternetConnection() {}
void Config::FindAdvert() {}
void Config::PlaceAdvert() {}
void Config::PageLoad(Container&) {}
void Config::loginFacebook() {}
void Config::LogoutFb() {}
void Config::onFacebookEvent(LoginEvent) {}
void Config::GetMe() {}
void Config::GetMyId() {}
// No request starts, so no callback runs.
void Config::GetFriends() {}
void Config::GetFriendsServer(const std::vector<SocialProfile>&) {}
void Config::AskScore(int, const std::vector<FriendRow>&) {}
void Config::SendFbLevel(int, int) {}
void Config::GetAllFriends() {}
void Config::CreateInvite(Container&) {}
void Config::CleanInviteScroll() {}
void Config::SelectAllInvites(bool) {}
void Config::InviteFb() {}
void Config::NewPost() {}
void Config::WinPost() {}
void Config::WinPostAfter() {}
void Config::CreateLocalNotif() {}
void Config::CheckLocalNotif() {}

}  // namespace torvane
