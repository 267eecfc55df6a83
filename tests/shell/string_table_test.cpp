/*
 * Checks how a string table is read from XML, and that a broken, empty or ambiguous one throws
 * DataError.
 */
#include "shell/string_table.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

TEST(StringTable, KeepsTextsAsWrittenAndGivesNothingForAMissingId) {
  // In the raw literal \n is a backslash and an n, and the table must not turn it into a line
  // break.
  const StringTable table(R"(<ru><string id="of" text=" из "/><string id="two" text="a\nb"/><string id="none"/></ru>)");
  EXPECT_EQ(table["of"], " из ");
  EXPECT_EQ(table["two"], "a\\nb");
  EXPECT_EQ(table["missing"], "");
  EXPECT_TRUE(table.Has("none"));
  EXPECT_FALSE(table.Has("missing"));
}

TEST(StringTable, RefusesABrokenTable) {
  for (const char* xml : {"", "<en><string", "<en/>", R"(<en><string id="a"/><string id="a"/></en>)"}) {
    EXPECT_THROW(StringTable{xml}, DataError) << xml;
  }
}

}  // namespace
}  // namespace torvane
