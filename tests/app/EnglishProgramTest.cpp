#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/ProgramStart.h"
#include "platform/context/Api.h"
#include "platform/help/HelpFile.h"
#include "platform/kernel/WinConstants.h"
#include "platform/menu/MenuApi.h"
#include "platform/testing/HelpDriver.h"
#include "platform/testing/MenuDriver.h"
#include "support/ProgramFixture.h"

namespace {

class EnglishProgramTest : public ProgramFixture {
 protected:
  EnglishProgramTest() : ProgramFixture(nullptr, Language::English) {}

  void Install(const char* source, const char* name) {
    std::ifstream in(source, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    folder.Write(name, bytes.str());
  }
};

TEST_F(EnglishProgramTest, TheMenuBarSpeaksEnglishWhileTheProgramKeepsItsGermanTexts) {
  StartProgram();
  EXPECT_EQ(MenuDriver::Describe(Main()->HWindow),
            "&Mode[&Countdown|&Discharge(grayed,checked)|-|E&xit]"
            "&Run[St&art|St&op(grayed)]"
            "&Log[&List|&Chart|&Statistics...|E&xport...]"
            "&Options[&Settings|-|&Hide main window(grayed)]"
            "&Help[&Contents|&About...]");
  char text[64];
  GetMenuString(GetMenu(Main()->HWindow), 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&Modus");
}

TEST_F(EnglishProgramTest, AQuestionIsAskedInEnglishAndAnsweredAsInGerman) {
  StartProgram();
  AnswerMessageBoxes(IDYES);
  Command(121);
  Command(122);
  ASSERT_FALSE(platform.MessageBoxLog().empty());
  // The request keeps the German text; the box on the screen shows its translation.
  EXPECT_EQ(platform.MessageBoxLog().back().Caption, "Entladung stoppen");
  EXPECT_FALSE(Running());
}

TEST_F(EnglishProgramTest, HelpOpensTheEnglishFileWithTheSameTopicsAsTheGerman) {
  Install(ZELLWART_HELP_SOURCE, "zellwart.hlp");
  Install(ZELLWART_HELP_ENGLISH, "zellwart_en.hlp");
  StartProgram();
  Command(191);
  platform.ProcessMessages();
  EXPECT_EQ(HelpDriver::Topic(), "contents");
  EXPECT_EQ(HelpDriver::Caption(), "Zellwart Help – Contents");

  const auto shape = [](const char* path) {
    std::set<std::string> topicsAndLinks;
    const std::optional<HelpFile> file = HelpFile::Load(path);
    EXPECT_TRUE(file.has_value()) << path;
    if (!file) return topicsAndLinks;
    for (const HelpTopic& topic : file->Topics()) {
      topicsAndLinks.insert(topic.Id);
      for (const HelpTopic::Block& block : topic.Blocks) {
        for (const HelpTopic::Span& span : block.Spans) {
          if (span.Type == HelpTopic::Span::Kind::Link) {
            topicsAndLinks.insert(topic.Id + "->" + span.Target);
          }
        }
      }
    }
    return topicsAndLinks;
  };
  EXPECT_EQ(shape(ZELLWART_HELP_ENGLISH), shape(ZELLWART_HELP_SOURCE));
}

}  // namespace
