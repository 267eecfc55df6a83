/*
 * Turns the XML of the upgrade list into UpgradeData records, from the root's upgrade elements
 * down to the states of each, and refuses malformed XML and an upgrade without states.
 */
#include "shell/upgrade_data.h"

#include "shell/data_element.h"

namespace torvane {
namespace {

UpgradeData::State ParseState(const DataElement& state) {
  return {.val = state.Real("val"), .cost = state.Int("cost")};
}

UpgradeData ParseUpgrade(const DataElement& element) {
  UpgradeData upgrade{.id = element.Text("id"),
                      .pic = element.Picture("pic"),
                      .title = element.Text("title"),
                      .desc = element.Text("desc"),
                      .value_name = element.Text("value_name"),
                      .states = element.List("state", ParseState)};
  // Upholds the promise that `states` is never empty, so its first entry can be read unchecked.
  if (upgrade.states.empty()) element.Fail("an upgrade needs a state");
  return upgrade;
}

}  // namespace

std::vector<UpgradeData> ParseUpgrades(std::string_view xml, const DataContext& context) {
  pugi::xml_document document;
  if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
    throw DataError(std::string("upgrade data: ") + result.description());
  }
  // The nodes point into `document`, so all reading has to finish here; the records own their
  // strings and outlive it.
  return DataElement(document.document_element(), context).List("upgrade", ParseUpgrade);
}

}  // namespace torvane
