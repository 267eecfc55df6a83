#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace torvane {

// Thrown for a malformed request, before anything is stored; answered with status 400.
struct BadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The decoded fields of a form or a query.
using Form = std::multimap<std::string, std::string>;

inline std::string Field(const Form& form, const std::string& name) {
  if (form.count(name) != 1) throw BadRequest("expected one field " + name);
  return form.find(name)->second;
}

}  // namespace torvane
