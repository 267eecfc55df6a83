#pragma once

#include <nlohmann/json.hpp>

#include "server/form.h"

namespace torvane {

class Records;
class Site;

// The stand-in social network: whoever logs in is the sample player of the site's social/people.json, with the
// friends listed there. Each operation throws BadRequest for a malformed form or another user.
class SocialService {
 public:
  // Enters the sample friends' scores into the records. Throws when the list of people is missing or malformed.
  SocialService(const Site& site, Records& records);

  nlohmann::json LogIn(const Form& form) const;
  nlohmann::json Me(const Form& query) const;
  nlohmann::json Friends(const Form& query) const;
  nlohmann::json InvitableFriends(const Form& query) const;
  nlohmann::json Share(const Form& form) const;
  nlohmann::json Invite(const Form& form) const;

 private:
  std::string User(const Form& form) const;
  nlohmann::json ProfileList(const Form& query, const char* group) const;

  Records& records_;
  nlohmann::json people_;
};

}  // namespace torvane
