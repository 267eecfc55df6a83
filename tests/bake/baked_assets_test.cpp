/*
 * Measures the baked files themselves. For sounds it has sox print a table of statistics, and
 * SoundStatistics picks single figures out of it; one object means one run of sox, so a figure
 * needed twice is best read from the same object. The font is checked through its XML description,
 * and the last test adds up file sizes. Levels are in decibels below full scale, so they are
 * negative and nearer to zero is louder.
 */
#include <algorithm>
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "bake/shell.h"

namespace torvane {
namespace {

constexpr const char* kTunes[] = {"title_fon", "map_1", "fon", "fon_2", "fon_3"};
constexpr const char* kEffects[] = {"start_game", "cli_snd",      "combine_fx", "text_fx",
                                    "level_win",  "level_failed", "notif"};

// What sox says of a baked sound, or of the stretch that `edit` leaves of it.
class SoundStatistics {
 public:
  // Effects run in the order written, so `edit` has to stand before stats for the figures to
  // describe what it leaves. The -n discards the audio, as just the table is wanted.
  explicit SoundStatistics(std::string_view sound, std::string_view edit = "")
      : table_(RunInShell(fmt::format("sox '" TORVANE_ASSETS_DIR "/{}.ogg' -n {} stats", sound, edit)).printed) {}

  // Reads the first number after the label, which is the overall figure when sox also lists the
  // channels. If sox failed, the label is missing and the exception carries what was printed
  // instead.
  double operator[](std::string_view row) const {
    const size_t at = table_.find(row);
    if (at == std::string::npos) throw std::runtime_error(table_);
    return std::stod(table_.substr(at + row.size()));
  }

 private:
  std::string table_;
};

TEST(BakedAssetsTest, TunesAreLongEvenlyLoudAndSoundThroughTheirLoopPoint) {
  std::vector<double> levels;
  for (const char* tune : kTunes) {
    SCOPED_TRACE(tune);
    const SoundStatistics whole(tune);
    EXPECT_GE(whole["Length s"], 45);
    EXPECT_LT(whole["Pk lev dB"], -3);
    levels.push_back(whole["RMS lev dB"]);
    // Each stretch of 10 ms in the first and the last 50 ms, where the tune runs into its own beginning.
    for (int stretch = 0; stretch < 5; ++stretch) {
      // The digit is pasted into the number: stretch 0 gives 0.00 and -0.01, stretch 4 gives 0.04
      // and -0.05. More than nine stretches would break this.
      for (const std::string& edit :
           {fmt::format("trim 0.0{} 0.01", stretch), fmt::format("trim -0.0{} 0.01", stretch + 1)}) {
        // 20 dB below the tune's own average is a tenth of its amplitude, so a gap or a fade at
        // the loop point fails.
        EXPECT_GT(SoundStatistics(tune, edit)["RMS lev dB"], levels.back() - 20) << edit;
      }
    }
  }
  EXPECT_LE(std::ranges::max(levels) - std::ranges::min(levels), 3);
}

TEST(BakedAssetsTest, EffectsAreShortPromptAndAboveTheMusicWithoutClipping) {
  const double music = SoundStatistics("fon")["RMS lev dB"];
  for (const char* effect : kEffects) {
    SCOPED_TRACE(effect);
    const SoundStatistics whole(effect);
    EXPECT_LT(whole["Length s"], 4);
    EXPECT_LT(whole["Pk lev dB"], -1);
    // Compares the loudest short window, which the second of silence put in front cannot lower as
    // it would an average.
    EXPECT_GT(SoundStatistics(effect, "pad 1")["RMS Pk dB"], music + 3);
    // Fails an effect that begins with silence, which would sound late.
    EXPECT_GT(SoundStatistics(effect, "trim 0 0.05")["Pk lev dB"], -30);
  }
}

TEST(BakedAssetsTest, TheFontHasExactlyItsCharactersAndCentresThemInTheLine) {
  std::vector<int> expected;
  // Both ends are included, 140 characters in all. The last range is the Russian alphabet without
  // its letter yo, which has codes outside it, so a text that uses that letter has no glyph.
  for (const auto& [first, last] :
       {std::pair{32, 34}, {36, 37}, {39, 39}, {43, 58}, {61, 61}, {63, 63}, {65, 90}, {97, 122}, {1040, 1103}}) {
    for (int code = first; code <= last; ++code) expected.push_back(code);
  }
  pugi::xml_document font;
  ASSERT_TRUE(font.load_file(TORVANE_ASSETS_DIR "/font.xml"));
  const pugi::xml_node description = font.child("font");
  EXPECT_STREQ(description.child("info").attribute("face").value(), "specnum");
  EXPECT_EQ(description.child("info").attribute("size").as_int(), 50);
  const pugi::xml_node common = description.child("common");
  EXPECT_EQ(std::vector({common.attribute("lineHeight").as_int(), common.attribute("base").as_int(),
                         common.attribute("scaleW").as_int(), common.attribute("scaleH").as_int()}),
            std::vector({58, 45, 1024, 516}));
  const pugi::xml_node characters = description.child("chars");
  EXPECT_EQ(characters.attribute("count").as_int(), 139);  // What readers of the description expect, one short.
  std::vector<int> codes;
  for (const pugi::xml_node character : characters) codes.push_back(character.attribute("id").as_int());
  // Compares order as well as content, so the description must list the characters by rising code.
  EXPECT_EQ(codes, expected);

  const pugi::xml_node capital_h = characters.find_child_by_attribute("id", "72");
  const double top = capital_h.attribute("yoffset").as_double() - 15;
  // The middle of the H has to lie within 1 of 29, half the line height: a yoffset of 26 and a
  // height of 36 give 11 + 18 = 29.
  EXPECT_NEAR(top + capital_h.attribute("height").as_double() / 2, 58 / 2.0, 1);
}

TEST(BakedAssetsTest, EverythingTogetherStaysUnderFortyMegabytes) {
  uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(TORVANE_ASSETS_DIR)) bytes += file.file_size();
  // Counts a megabyte as 1,000,000 bytes.
  EXPECT_LT(bytes, 40'000'000U);
}

}  // namespace
}  // namespace torvane
