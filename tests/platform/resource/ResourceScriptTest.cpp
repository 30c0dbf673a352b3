// The resource script's reader: the string table, and the tokens of a named block.

#include "platform/resource/ResourceScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = ResourceScript::Token::Kind;

// The lone quote in the comment line must not open a string, and the #include line yields no
// entry. The second entry has no comma after its id, and a doubled quote stands for one quote.
// BEGIN/END and braces both enclose a table.
TEST(ResourceScriptTest, ReadsStringsWithTheirEscapesAndSkipsComments) {
  const ResourceScript script = ResourceScript::Parse(
      "#include \"ids.h\"\n"
      "// a comment \"with a quote\n"
      "STRINGTABLE\nBEGIN\n"
      "  1, \"Plain\"\n"
      "  2 \"Say \"\"hi\"\"\\tnow\\n\\\\ \\\" end\"\n"
      "  0x10, \"Hex\"\n"
      "  -3, \"Negative\"\n"
      "END\n"
      "STRINGTABLE { 4, \"Braces\" }\n");
  // Ids come out as numbers: 0x10 is stored as 16, and -3 wraps to its unsigned value, hence the
  // cast.
  const std::vector<std::pair<unsigned, std::string>> expected = {
      {1, "Plain"},
      {2, "Say \"hi\"\tnow\n\\ \" end"},
      {16, "Hex"},
      {static_cast<unsigned>(-3), "Negative"},
      {4, "Braces"}};
  for (const auto& [id, text] : expected) {
    const std::string* found = script.FindString(id);
    ASSERT_NE(found, nullptr) << id;
    EXPECT_EQ(*found, text) << id;
  }
  // Id 5 is never defined, so the lookup yields null rather than an empty text.
  EXPECT_EQ(script.FindString(5), nullptr);
}

TEST(ResourceScriptTest, ABlockHasItsTokensFromItsNameToItsEnd) {
  const ResourceScript script = ResourceScript::Parse(
      "COMMANDS MENU\nBEGIN\n  POPUP \"&Modus\"\n  BEGIN\n    MENUITEM \"&Ende\\tAlt+F4\", 24, "
      "GRAYED\n  END\nEND\n"
      "ABOUT DIALOG 0, 0, 120, -8 { CONTROL \"\", -1, \"static\" }\n"
      "LAST MENU BEGIN MENUITEM \"open");
  const std::vector<ResourceScript::Token>* menu = script.FindBlock("COMMANDS");
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> texts;
  for (const auto& token : *menu) texts.push_back(token.text);
  // Strings lose their quotes and have their escapes decoded, and commas are tokens of their own.
  // The block ends at the END matching its first BEGIN, so the nested POPUP block stays inside and
  // ABOUT is not included.
  EXPECT_EQ(texts, (std::vector<std::string>{"COMMANDS", "MENU", "BEGIN", "POPUP", "&Modus",
                                             "BEGIN", "MENUITEM", "&Ende\tAlt+F4", ",", "24", ",",
                                             "GRAYED", "END", "END"}));
  EXPECT_EQ((*menu)[4].kind, Kind::String);
  EXPECT_EQ((*menu)[9].kind, Kind::Number);
  EXPECT_EQ((*menu)[9].number, 24);
  EXPECT_EQ(script.FindBlock("COMMANDS"), menu);  // made once

  const std::vector<ResourceScript::Token>* dialog = script.FindBlock("ABOUT");
  ASSERT_NE(dialog, nullptr);
  // ABOUT, DIALOG, four numbers, three commas, both braces, CONTROL, two strings, -1 and two more
  // commas make 17. This holds only because -8 and -1 are one Number token each.
  ASSERT_EQ(dialog->size(), 17u);
  EXPECT_EQ((*dialog)[8].number, -8);
  EXPECT_EQ((*dialog)[10].kind, Kind::Word);
  EXPECT_EQ((*dialog)[11].text, "");
  // An empty quoted string still yields a token of kind String, which keeps the later indices in
  // place.
  EXPECT_EQ((*dialog)[11].kind, Kind::String);
  EXPECT_EQ((*dialog)[15].text, "static");
  EXPECT_EQ(dialog->back().text, "}");

  // A script that ends inside a string: the string runs to the end.
  const std::vector<ResourceScript::Token>* last = script.FindBlock("LAST");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->back().kind, Kind::String);
  EXPECT_EQ(last->back().text, "open");
  // A name that starts no block gives null.
  EXPECT_EQ(script.FindBlock("NONE"), nullptr);
}

}  // namespace
