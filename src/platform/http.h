#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lifetime.h"

namespace torvane {

struct FormField {
  std::string name;
  std::string value;
};

// Web requests that never block. Each ends in one call of its handler, between frames and never from inside the
// requesting call, unless the handler is null or its owner is gone by then.
class Http {
 public:
  // The body of a 2xx answer, or nothing when the request failed in any way.
  using Answer = std::optional<std::string>;
  using Handler = std::function<void(const Answer&)>;

  virtual ~Http() = default;

  virtual void Get(const std::string& url, Owner owner, Handler handler) = 0;
  virtual void PostForm(const std::string& url, const std::vector<FormField>& form, Owner owner, Handler handler) = 0;
};

// The fields as application/x-www-form-urlencoded text, fit for a body or a query.
std::string EncodeForm(const std::vector<FormField>& form);

// Whether `url` is a well-formed http or https address.
bool IsWebAddress(std::string_view url);

}  // namespace torvane
