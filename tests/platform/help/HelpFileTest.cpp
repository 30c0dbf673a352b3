/*
 * These tests check how help source text is parsed into topics, blocks and spans, and how a topic
 * is rendered to an HTML page. HelpFile::Parse builds the topics; Contents, FindContext (by
 * numeric id) and Find (by string id) look them up. HelpPage::FromTopic turns one topic into
 * escaped HTML plus a list of link targets numbered in page order. The last test loads the
 * program's real help source and walks its links from the contents to check that every topic is
 * reachable and none is empty.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/help/HelpFile.h"
#include "platform/help/HelpPage.h"

namespace {

using Span = HelpTopic::Span;
using Kind = HelpTopic::Block::Kind;

// The sample mixes CRLF and LF lines and holds text before the first topic, a ";" comment line,
// wrapped lines, a blank line, a "==" heading, "-" list items, an escaped "**", a link to an
// unknown id, a repeated id 131 and a topic line without an id.
const char* const kSmallFile =
    "Text before the first topic is ignored.\r\n"
    "#title Testhilfe\r\n"
    "; a comment\r\n"
    "#topic contents Inhalt\r\n"
    "Erste Zeile\r\n"
    "  zweite Zeile.\r\n"
    "\r\n"
    "== Themen\r\n"
    "- [[131|die Liste]] und\r\n"
    "  mehr\r\n"
    "- [[141]]\r\n"
    "#topic 131 Die Liste\n"
    "Ein **betonter** Satz mit \\*\\*Sternen\\*\\* und [[nirgends]].\n"
    "#topic 141 Die Einstellungen\n"
    "#topic 131 Zweite Liste\n"
    "#topic\n"
    "Text of a topic without an id.\n";

TEST(HelpFileTest, ParsesTopicsBlocksAndSpans) {
  const HelpFile file = HelpFile::Parse(kSmallFile);
  EXPECT_EQ(file.Title(), "Testhilfe");
  ASSERT_EQ(file.Topics().size(), 4u);

  const HelpTopic* contents = file.Contents();
  ASSERT_NE(contents, nullptr);
  EXPECT_EQ(contents->Title, "Inhalt");
  ASSERT_EQ(contents->Blocks.size(), 4u);
  EXPECT_EQ(contents->Blocks[0].Type, Kind::Paragraph);
  // The wrapped second line loses its leading spaces and is joined to the first with a single
  // space.
  EXPECT_EQ(contents->Blocks[0].Spans,
            (std::vector<Span>{{Span::Kind::Text, "Erste Zeile zweite Zeile.", ""}}));
  EXPECT_EQ(contents->Blocks[1].Type, Kind::Heading);
  EXPECT_EQ(contents->Blocks[2].Type, Kind::ListItem);
  // The indented "  mehr" continues the list item and becomes " und mehr".
  EXPECT_EQ(contents->Blocks[2].Spans, (std::vector<Span>{{Span::Kind::Link, "die Liste", "131"},
                                                          {Span::Kind::Text, " und mehr", ""}}));
  // A link without its own text shows the title of the topic it leads to.
  EXPECT_EQ(contents->Blocks[3].Spans,
            (std::vector<Span>{{Span::Kind::Link, "Die Einstellungen", "141"}}));

  const HelpTopic* list = file.FindContext(131);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Title, "Die Liste");  // the first of two topics with one id counts
  ASSERT_EQ(list->Blocks.size(), 1u);
  // The backslash escapes yield literal asterisks, and a link whose id matches no topic keeps the
  // id as both its text and its target.
  EXPECT_EQ(list->Blocks[0].Spans,
            (std::vector<Span>{{Span::Kind::Text, "Ein ", ""},
                               {Span::Kind::Emphasis, "betonter", ""},
                               {Span::Kind::Text, " Satz mit **Sternen** und ", ""},
                               {Span::Kind::Link, "nirgends", "nirgends"},
                               {Span::Kind::Text, ".", ""}}));

  ASSERT_NE(file.FindContext(141), nullptr);
  EXPECT_TRUE(file.FindContext(141)->Blocks.empty());
  EXPECT_EQ(file.FindContext(999), nullptr);
  // Links may name a topic the file lacks; Find then returns null rather than failing.
  EXPECT_EQ(file.Find("nirgends"), nullptr);
}

TEST(HelpFileTest, MarkupThatIsNotClosedIsText) {
  // Because the opening markup is never closed, the whole line stays one text span, even the
  // bracketed part that looks like a complete link.
  const HelpFile file = HelpFile::Parse("#topic a A\n**offen [[ohne Ende [[zwei Wörter|x]] *\n");
  ASSERT_EQ(file.Topics().size(), 1u);
  EXPECT_EQ(file.Topics()[0].Blocks[0].Spans,
            (std::vector<Span>{{Span::Kind::Text, "**offen [[ohne Ende [[zwei Wörter|x]] *", ""}}));
}

TEST(HelpFileTest, WithoutAContentsTopicTheFirstTopicIsTheContents) {
  // With no topic named contents the first topic stands in; a file with no topics gives null, and
  // Load of a missing path gives an empty optional.
  EXPECT_EQ(HelpFile::Parse("#topic b Erstes\n#topic c Zweites\n").Contents()->Id, "b");
  EXPECT_EQ(HelpFile::Parse("nur Text\n").Contents(), nullptr);
  EXPECT_FALSE(HelpFile::Load("/nonexistent/zellwart.hlp").has_value());
}

TEST(HelpPageTest, TheFilesTextIsEscapedAndLinksAreNumbered) {
  const HelpFile file = HelpFile::Parse(
      "#topic contents <b>Titel</b>\n"
      "<script>alert(1)</script> & \"x\" [[141|<i>Link</i>]] **<u>**\n"
      "- [[contents]]\n");
  // Every character from the file is escaped, and each link gets href "link:N" with N its index in
  // Links.
  const HelpPage page = HelpPage::FromTopic(*file.Contents());
  EXPECT_EQ(page.Html,
            "<h2>&lt;b&gt;Titel&lt;/b&gt;</h2>\n"
            "<p>&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;x&quot; "
            "<a href=\"link:0\">&lt;i&gt;Link&lt;/i&gt;</a> <b>&lt;u&gt;</b></p>\n"
            "<ul>\n<li><a href=\"link:1\">&lt;b&gt;Titel&lt;/b&gt;</a></li>\n</ul>\n");
  EXPECT_EQ(page.Links, (std::vector<std::string>{"141", "contents"}));
}

// The program's own help file: the topics the program opens exist, and every topic is reachable
// from the contents through links that all lead somewhere.
TEST(HelpFileTest, TheProgramsHelpFileIsComplete) {
  // ZELLWART_HELP_SOURCE is a path supplied to the build, not a file written by the test.
  const std::optional<HelpFile> file = HelpFile::Load(ZELLWART_HELP_SOURCE);
  ASSERT_TRUE(file.has_value());
  ASSERT_NE(file->Find("contents"), nullptr);
  ASSERT_NE(file->FindContext(131), nullptr);
  ASSERT_NE(file->FindContext(141), nullptr);

  // Depth-first walk over an explicit stack; the reached set stops cycles from looping and a
  // target that Find cannot resolve aborts the test.
  std::set<std::string> reached{"contents"};
  std::vector<const HelpTopic*> pending{file->Find("contents")};
  while (!pending.empty()) {
    const HelpTopic* topic = pending.back();
    pending.pop_back();
    for (const std::string& target : HelpPage::FromTopic(*topic).Links) {
      const HelpTopic* next = file->Find(target);
      ASSERT_NE(next, nullptr) << "topic " << topic->Id << " links to missing " << target;
      if (reached.insert(target).second) pending.push_back(next);
    }
  }
  // After the walk every topic must have been reached and must hold at least one block.
  for (const HelpTopic& topic : file->Topics()) {
    EXPECT_TRUE(reached.contains(topic.Id)) << topic.Id << " cannot be reached";
    EXPECT_FALSE(topic.Blocks.empty()) << topic.Id << " is empty";
  }
}

}  // namespace
