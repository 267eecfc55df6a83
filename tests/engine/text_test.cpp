/*
 * Checks how text is split into characters, wrapped, aligned and shrunk to fit its box. The font's
 * plain metrics let each expected position be worked out by hand, and changes to a field are
 * checked through the layout it gives afterwards.
 */
#include <memory>

#include <gmock/gmock.h>

#include "engine/bitmap_font.h"
#include "engine/stage_fixture.h"
#include "engine/text_field.h"
#include "engine/utf8.h"

namespace torvane {
namespace {

// At size 10 every character is 10 wide and a line 20 high.
class TextTest : public StageFixture {
 protected:
  // The picture is twice the size of the page that the descriptor names, so glyph places must be
  // taken as fractions of the page.
  std::shared_ptr<BitmapFont> font_ = std::make_shared<BitmapFont>(Picture(200, 100), FontDescriptor::Parse(R"(
      <font><info face="test" size="10"/><common lineHeight="20" scaleW="100" scaleH="50"/><chars>
        <char id="32" xadvance="10"/>
        <char id="97" x="0" y="0" width="10" height="20" xadvance="10"/>
        <char id="1103" x="50" y="25" width="10" height="20" yoffset="15" xadvance="10"/>
      </chars></font>)"));
};

TEST_F(TextTest, WrapsCentresAndShrinksToFit) {
  // In the first case the text is 20 by 20 in a box of 100 by 40, hence (40, 10). The second skips
  // the unknown character and the broken bytes without a gap. The fourth balances its lines as two
  // words and two, so x is (90 - 50) / 2 = 20. A single line that is merely too tall keeps its
  // size and sticks out evenly, hence -5.
  const struct {
    const char* text;
    Vec2 box;
    int lines;
    double size;
    Vec2 first_glyph;
  } cases[] = {
      {"aa", {100, 40}, 1, 10, {40, 10}},
      {"a#\xFF\xD1"
       "a",
       {100, 40},
       1,
       10,
       {40, 10}},
      {"aa aa  aaa", {50, 60}, 2, 10, {0, 10}},
      {"aa aa aa aa", {90, 40}, 2, 10, {20, 0}},
      {"a\n\naaa", {50, 60}, 3, 10, {20, 0}},
      {"aa", {100, 10}, 1, 10, {40, -5}},
      {"aaaaaaaaaa", {50, 10}, 1, 5, {0, 0}},
      {"aa aa aa", {10, 30}, 3, 5, {0, 0}},
      {"aaaa aaaaa", {50, 10}, 1, 5, {0, 0}},
  };
  for (const auto& [text, box, lines, size, first_glyph] : cases) {
    SCOPED_TRACE(text);
    const TextField field(font_, box, text, 10);
    const TextLayout& layout = field.Layout();
    EXPECT_EQ(layout.line_count, lines);
    EXPECT_NEAR(layout.size, size, 0.2);
    EXPECT_NEAR(layout.glyphs.at(0).area.x, first_glyph.x, 0.5);
    EXPECT_NEAR(layout.glyphs.at(0).area.y, first_glyph.y, 0.5);
    // No slack here: the size found may be a little too small, but never so large that the text is
    // wider than its box.
    EXPECT_LE(layout.bounds.width, box.x);
  }
}

TEST_F(TextTest, FollowsChangesAndScalesTheFontsOffset) {
  font_->offset_y = -15;
  TextField field(font_, {100, 100}, "aaa", 10);
  // Lays the text out once before the changes, so that a stale layout would show.
  EXPECT_EQ(field.Layout().glyphs.size(), 3);

  field.SetText("я");
  field.SetFontSize(20);
  field.SetAlign(Align::kRight, VerticalAlign::kTop);
  ASSERT_EQ(field.Layout().glyphs.size(), 1);
  // The glyph's own offset of 15 and the font's -15 cancel out only if both are doubled with the
  // size; otherwise y would be 15.
  EXPECT_EQ(field.Layout().glyphs[0].area, Rect(80, 0, 20, 40));
  EXPECT_EQ(field.Layout().glyphs[0].page_part.Corner(), Vec2(0.5, 0.5));
  EXPECT_EQ(field.Size(), Vec2(100, 100));
}

TEST(Utf8Test, SplitsIntoCharactersAndSurvivesATruncatedOne) {
  EXPECT_THAT(SplitCharacters("Яa€\xD0"), testing::ElementsAre("Я", "a", "€", "\xD0"));
}

}  // namespace
}  // namespace torvane
