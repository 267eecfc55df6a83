#include "soak/world/data_edition.h"

#include <functional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace torvane {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// A bake that rewrites the assets while episodes start leaves a file cut short for a moment. An edition made of what
// was read must not pass for the shipped data: the game would refuse it as its own, and the soak would blame the game.
TEST(DataEdition, RefusesABakedFileCutShort) {
  struct Case {
    const char* file;
    std::function<std::string(const Assets&)> compose;
  };
  const Case cases[] = {
      {"locs.xml", [](const Assets& assets) { return ComposeLocs(assets, {.moves = 3}); }},
      {"lang_ru.xml", [](const Assets& assets) { return ComposeMainData(assets, ComposeLocs(assets, {})); }},
      {"lang_en.xml", [](const Assets& assets) { return ComposeMainData(assets, ComposeLocs(assets, {})); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    FakeAssets assets;
    const std::string whole = assets.Read(c.file);
    // Inside a level's opening tag, before its pictures are named, or halfway through a string table.
    const std::size_t level = whole.find("<quad ");
    assets.replaced[c.file] = whole.substr(0, level != std::string::npos ? level + 20 : whole.size() / 2);
    EXPECT_THAT([&] { c.compose(assets); }, ThrowsMessage<std::runtime_error>(HasSubstr(c.file)));
  }
}

}  // namespace
}  // namespace torvane
