/*
 * Answers the social network's requests as JSON from one list of people, read at construction and
 * kept from then on. The constructor enters the friends' scores into the records, where shares and
 * invitations follow later. Every request but LogIn goes through User, directly or by way of
 * ProfileList, and so is refused unless it names the sample player.
 */
#include "server/social_service.h"

#include "server/records.h"
#include "server/site.h"

namespace torvane {
namespace {

using nlohmann::json;

json ReadPeople(const Site& site) {
  const std::optional<SiteFile> file = site.Find("/social/people.json");
  if (!file) throw std::runtime_error("the site folder lacks social/people.json");
  return json::parse(file->content);
}

json Profile(const json& person) {
  return {
      {"id", person.at("id")}, {"name", person.at("name")}, {"picture", {{"data", {{"url", person.at("picture")}}}}}};
}

}  // namespace

SocialService::SocialService(const Site& site, Records& records) : records_(records), people_(ReadPeople(site)) {
  for (const json& person : people_.at("friends")) {
    std::vector<LevelScore> scores;
    // The position gives the level: scores of [300, 0, 500] mean 300 for level 1 and 500 for level
    // 3, as the records drop the 0.
    for (const json& score : person.at("scores")) scores.push_back({static_cast<int>(scores.size()) + 1, score});
    // Repeated at each start without harm, since the records keep the better of the stored and the
    // listed score.
    records_.AddScores(person.at("id"), scores);
  }
}

json SocialService::LogIn(const Form& form) const {
  if (Field(form, "permissions").empty()) throw BadRequest("no permissions asked for");
  return {{"status", "finished"}, {"user", Profile(people_.at("player"))}};
}

json SocialService::Me(const Form& query) const {
  // Called for its check alone.
  User(query);
  return Profile(people_.at("player"));
}

json SocialService::Friends(const Form& query) const { return ProfileList(query, "friends"); }

json SocialService::InvitableFriends(const Form& query) const { return ProfileList(query, "invitable"); }

json SocialService::Share(const Form& form) const {
  // User throws before AddShare is entered, so a refused request stores nothing.
  records_.AddShare(User(form), {Field(form, "title"), Field(form, "caption"), Field(form, "description"),
                                 Field(form, "link"), Field(form, "picture")});
  return {{"status", "finished"}};
}

json SocialService::Invite(const Form& form) const {
  records_.AddInvitation(User(form), {Field(form, "title"), Field(form, "message"), Field(form, "to")});
  return {{"status", "finished"}};
}

std::string SocialService::User(const Form& form) const {
  std::string user = Field(form, "user");
  if (user != people_.at("player").at("id").get<std::string>()) throw BadRequest("not logged in");
  return user;
}

json SocialService::ProfileList(const Form& query, const char* group) const {
  User(query);
  json profiles = json::array();
  for (const json& person : people_.at(group)) profiles.push_back(Profile(person));
  return {{"data", profiles}};
}

}  // namespace torvane
