#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "shell/data_error.h"

namespace torvane {

// The texts of one language, in UTF-8, by id.
class StringTable {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;

  StringTable() = default;

  // Reads the <string id text> children of a root of any name. Throws DataError when `xml` is malformed, holds no
  // string, or repeats an id.
  explicit StringTable(std::string_view xml);

  // The empty text for an id that the table lacks.
  const std::string& operator[](std::string_view id) const;
  bool Has(std::string_view id) const { return texts_.contains(id); }

  const Texts& texts() const { return texts_; }

 private:
  Texts texts_;
};

}  // namespace torvane
