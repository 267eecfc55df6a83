/*
 * Loads one language's texts from XML into a map, refusing malformed input, repeated ids and an
 * empty result, and answers lookups by id.
 */
#include "shell/string_table.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace torvane {

StringTable::StringTable(std::string_view xml) {
  pugi::xml_document document;
  if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
    throw DataError(fmt::format("string table: {} at byte {}", result.description(), result.offset));
  }
  for (const pugi::xml_node entry : document.document_element().children("string")) {
    const char* id = entry.attribute("id").value();
    // For an id already present, emplace changes nothing and returns false in `second`.
    if (!texts_.emplace(id, entry.attribute("text").value()).second) {
      throw DataError(fmt::format("string table: the id \"{}\" is used twice", id));
    }
  }
  if (texts_.empty()) throw DataError("string table: it holds no strings");
}

const std::string& StringTable::operator[](std::string_view id) const {
  // Static, so that the returned reference stays valid after the call.
  static const std::string kMissing;
  const auto found = texts_.find(id);
  return found == texts_.end() ? kMissing : found->second;
}

}  // namespace torvane
