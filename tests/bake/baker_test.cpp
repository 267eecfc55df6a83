/*
 * Runs the baker as a separate program on a small tree of sources in a temporary folder, then
 * judges it by its exit, its printed text and the texels it wrote. A test fills the tree with
 * ResetSources and Write, bakes, and looks at the result with ExpectRegion. ResetSources replaces
 * the sources but leaves the assets and the cache, so a later bake in the same test meets what the
 * earlier one left.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <png.h>
#include <pugixml.hpp>

#include "bake/shell.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Bytes in memory are red, green, blue, alpha.
constexpr uint32_t kRed = 0xff0000ff;
// On a little-endian machine the first byte is the lowest, so the digits read alpha, blue, green,
// red from the left.
constexpr uint32_t kBlue = 0xffff0000;

// Size in texels is width and height times density: 10 by 6 at the default of 2 becomes 20 by 12.
// The xi prefix is declared here so that a body may include other files.
std::string Svg(int width, int height, std::string_view body = "", double density = 2) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" )"
                     R"(width="{}" height="{}" data-density="{}">{}</svg>)",
                     width, height, density, body);
}

// The id lets another drawing refer to this rectangle once it has included it.
std::string Fill(std::string_view colour) {
  return fmt::format(R"(<rect id="fill" width="100%" height="100%" fill="{}"/>)", colour);
}

// Makes a Python script that writes the files into the folder given as its first argument. Each
// text lands in a single-quoted Python literal, so it must hold no single quote, backslash or line
// break; Svg writes double quotes for that reason.
std::string ScriptWriting(const std::map<std::string, std::string>& files) {
  std::string script = "import pathlib, sys\n";
  for (const auto& [name, text] : files) {
    script += fmt::format("pathlib.Path(sys.argv[1], '{}').write_text('{}')\n", name, text);
  }
  return script;
}

// Runs the real baker on a tiny tree of sources.
class BakerTest : public testing::Test {
 protected:
  BakerTest() {
    // mkdtemp writes the real name over the X's, so it needs a string it can change. Each test
    // gets a folder of its own.
    std::string pattern = testing::TempDir() + "torvane-bake-XXXXXX";
    root_ = mkdtemp(pattern.data());
  }
  ~BakerTest() override { fs::remove_all(root_); }

  void Write(const std::string& source, const std::string& text) const {
    fs::create_directories((root_ / "data" / source).parent_path());
    std::ofstream(root_ / "data" / source) << text;
  }

  void ResetSources() const {
    // Builds the smallest tree that bakes: one dot for each atlas, and six landscapes of equal
    // size, each with its road. Tests then add or overwrite single sources.
    fs::remove_all(root_ / "data");
    for (const std::string atlas : {"common", "level", "title", "spin", "map"}) Write(atlas + "/dot.svg", Svg(4, 4));
    for (int map = 1; map <= 6; ++map) {
      Write(fmt::format("landscapes/map_{}.py", map),
            ScriptWriting({{"vardel_map.svg", Svg(20, 50)}, {"road.txt", "1 2"}}));
    }
  }

  // Changes into the temporary folder first, so the relative paths, cache included, stay inside
  // it.
  Outcome Bake(std::string_view step) const {
    return RunInShell(fmt::format("cd '{}' && '" TORVANE_BAKER "' {} --sources data --assets assets --cache cache",
                                  root_.string(), step));
  }
  Outcome BakeArt() const { return Bake("art --roads roads --typeface '" TORVANE_TYPEFACE "'"); }

  // Checks a region of the level atlas, and a border of four texels around it.
  void ExpectRegion(const char* name, int width, int height, uint32_t colour) const {
    // A failed ASSERT leaves just this function, and the test that called it goes on.
    pugi::xml_document descriptor;
    ASSERT_TRUE(descriptor.load_file((root_ / "assets/level_atlas.xml").c_str()));
    const pugi::xml_node region = descriptor.child("TextureAtlas").find_child_by_attribute("name", name);
    ASSERT_EQ(region.attribute("width").as_int(), width) << name;
    ASSERT_EQ(region.attribute("height").as_int(), height) << name;

    png_image png{.version = PNG_IMAGE_VERSION};
    ASSERT_TRUE(png_image_begin_read_from_file(&png, (root_ / "assets/level_atlas.png").c_str()));
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint32_t> texels(size_t{png.width} * png.height);
    // No background is needed as the alpha is kept, and a stride of 0 means rows without gaps,
    // which the index below relies on.
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, texels.data(), 0, nullptr));
    // Starts and ends four texels outside the region. For a region at 4, 4 the first texel looked
    // at is the corner of the atlas.
    for (int y = -4; y < height + 4; ++y) {
      for (int x = -4; x < width + 4; ++x) {
        const size_t at = (region.attribute("y").as_int() + y) * png.width + region.attribute("x").as_int() + x;
        ASSERT_EQ(texels.at(at), colour) << name << " at " << x << ", " << y;
      }
    }
  }

  fs::path root_;
};

TEST_F(BakerTest, RegionsHaveTheirDensityStraightAlphaAndAGutterOfTheirOwnColour) {
  ResetSources();
  Write("level/drawn.svg", Svg(10, 6, Fill("red")));
  Write("level/glass.svg", Svg(8, 8, Fill("rgba(255,0,0,0.2)"), 1));
  // At a density of 1.5 the 7 by 4 drawing comes to 10.5 by 6, and the half is rounded up to 11.
  Write("level/family.py", ScriptWriting({{"scripted.svg", Svg(7, 4, Fill("blue"), 1.5)}}));

  const Outcome outcome = BakeArt();
  ASSERT_TRUE(outcome.succeeded) << outcome.printed;
  ExpectRegion("drawn", 20, 12, kRed);
  // An opacity of 0.2 is 51 of 255, or 0x33. Red stays at ff; with premultiplied alpha it would be
  // 33 too.
  ExpectRegion("glass", 8, 8, 0x330000ff);
  ExpectRegion("scripted", 11, 6, kBlue);
}

TEST_F(BakerTest, ASecondBakeFollowsAChangedPartOrModuleAndLeavesTheRestAlone) {
  ResetSources();
  // The drawing has no colour of its own: it includes the part and shows its rectangle by id.
  Write("level/user.svg", Svg(4, 4, R"(<xi:include href="parts/paint.svg"/><use href="#fill"/>)"));
  // Importing the module runs it, and that writes the drawing; the script's own text stays the
  // same throughout.
  Write("level/family.py", "import paint\n");
  const auto paint = [&](std::string_view colour) {
    // Within defs the rectangle is not drawn until something refers to it.
    Write("parts/paint.svg", Svg(4, 4, "<defs>" + Fill(colour) + "</defs>"));
  };
  paint("red");
  Write("lib/paint.py", ScriptWriting({{"scripted.svg", Svg(4, 4, Fill("red"))}}));
  ASSERT_TRUE(BakeArt().succeeded);
  ExpectRegion("user", 8, 8, kRed);
  const auto untouched = fs::last_write_time(root_ / "assets/title_atlas.png");

  // Just the included part changes, so the baker has to follow the include to see that user.svg is
  // out of date.
  paint("blue");
  ASSERT_TRUE(BakeArt().succeeded);
  ExpectRegion("user", 8, 8, kBlue);

  // The same for a script, whose imported module is what changes.
  Write("lib/paint.py", ScriptWriting({{"scripted.svg", Svg(4, 4, Fill("blue"))}}));
  ASSERT_TRUE(BakeArt().succeeded);
  ExpectRegion("scripted", 8, 8, kBlue);
  // Neither change concerns the title atlas, so its file must not have been written again.
  EXPECT_TRUE(fs::last_write_time(root_ / "assets/title_atlas.png") == untouched);
}

TEST_F(BakerTest, StopsWithTheNameOfABadSource) {
  // Each source breaks one rule in a tree that is otherwise good. The twin writes a second dot
  // beside the one from ResetSources, the vast one comes to 4096 texels at density 2, and map_5 is
  // 60 high where the other landscapes are 50.
  const struct {
    std::string source;
    std::string text;
    std::string complaint;
  } cases[] = {
      {"level/torn.svg", Svg(4, 4, "<g>"), "mismatch"},
      {"level/sizeless.svg", "<svg/>", "width and height"},
      {"level/lettered.svg", Svg(4, 4, "<text>A</text>"), "<text>"},
      {"level/orphan.svg", Svg(4, 4, R"(<xi:include href="parts/gone.svg"/>)"), "gone.svg"},
      {"level/crash.py", "raise ValueError('out of paint')", "out of paint"},
      {"level/twin.py", ScriptWriting({{"dot.svg", Svg(4, 4)}}), "duplicate region \"dot\""},
      {"level/vast.svg", Svg(2048, 4), "does not fit"},
      {"landscapes/map_3.py", ScriptWriting({{"vardel_map.svg", Svg(20, 50)}}), "road.txt"},
      {"landscapes/map_5.py", ScriptWriting({{"vardel_map.svg", Svg(20, 60)}, {"road.txt", "1 2"}}), "differ"},
  };
  for (const auto& bad : cases) {
    // Clears away the previous bad source, which would otherwise stop this bake as well.
    ResetSources();
    Write(bad.source, bad.text);
    const Outcome outcome = BakeArt();
    EXPECT_FALSE(outcome.succeeded) << bad.source;
    // The message has to name the source as well as the trouble, even where a script or an
    // included file is the cause.
    EXPECT_THAT(outcome.printed, AllOf(HasSubstr(bad.source), HasSubstr(bad.complaint)));
  }
}

TEST_F(BakerTest, StopsEveryTimeAtAScoreWithAShortBar) {
  // The second bar has three quarter notes where the metre asks for four.
  Write("tunes/limping.abc", "X:1\nT:Limping\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|CDE|CDEF|]\n");
  // The second run meets whatever the first left behind, and must not take that for a finished
  // tune.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Outcome outcome = Bake("sound --instruments '" TORVANE_INSTRUMENTS "'");
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_THAT(outcome.printed, HasSubstr("limping.abc"));
  }
}

}  // namespace
}  // namespace torvane
