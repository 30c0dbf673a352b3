#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ProgramStart.h"
#include "platform/core/Api.h"
#include "platform/help/HelpLocator.h"
#include "platform/testing/HelpDriver.h"
#include "platform/testing/MenuDriver.h"
#include "support/ProgramFixture.h"
#include "ui/TStatusBar.h"

namespace {

class HelpContentsTest : public ProgramFixture {
 protected:
  // The program's help file in the current folder, where the help window looks first.
  void InstallHelpFile() {
    std::ifstream in(ZELLWART_HELP_SOURCE, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    folder.Write("zellwart.hlp", bytes.str());
  }
};

TEST_F(HelpContentsTest, TheMenuItemOpensTheContentsOfTheProgramsHelpFile) {
  InstallHelpFile();
  StartProgram();
  ASSERT_TRUE(MenuDriver::Choose(Main()->HWindow, 191));
  platform.ProcessMessages();

  EXPECT_TRUE(HelpDriver::IsOpen());
  EXPECT_EQ(HelpDriver::Topic(), "contents");
  EXPECT_EQ(HelpDriver::Caption(), "Zellwart-Hilfe – Inhalt");
  ASSERT_EQ(HelpDriver::Requests().size(), 1u);
  const HelpRequest& request = HelpDriver::Requests()[0];
  EXPECT_EQ(request.Owner, Main()->HWindow);
  EXPECT_EQ(request.File, "zellwart.hlp");
  EXPECT_EQ(request.Command, HELP_CONTENTS);
  EXPECT_EQ(request.Data, 0u);
  EXPECT_EQ(Main()->GetStatusBar()->SectionText(), " bereit");

  // The topics the two dialogs ask for are reachable from the contents.
  EXPECT_TRUE(HelpDriver::FollowLink("131"));
  EXPECT_EQ(HelpDriver::Topic(), "131");
  EXPECT_TRUE(HelpDriver::PressContents());
  EXPECT_TRUE(HelpDriver::FollowLink("141"));
  EXPECT_EQ(HelpDriver::Topic(), "141");
}

TEST_F(HelpContentsTest, QuittingTheProgramClosesItsHelpWindow) {
  InstallHelpFile();
  app = std::make_unique<TMainApp>("Zellwart", nullptr, nullptr, "", SW_SHOWNORMAL);
  InitProgramState();
  bool helpWasOpen = false;
  platform.SetModalHook([&](HWND) {
    // The user opens the help, then chooses "Beenden" in the main window.
    ASSERT_TRUE(MenuDriver::Choose(Main()->HWindow, 191));
    platform.ProcessMessages();
    helpWasOpen = HelpDriver::IsOpen();
    ASSERT_TRUE(MenuDriver::Choose(Main()->HWindow, CM_EXIT));
  });
  EXPECT_EQ(app->Run(), 0);
  EXPECT_TRUE(helpWasOpen);
  EXPECT_FALSE(HelpDriver::IsOpen());
}

TEST_F(HelpContentsTest, WithoutTheHelpFileTheHelpWindowSaysSo) {
  if (HelpLocator::Find("zellwart.hlp")) GTEST_SKIP() << "an installed help file is found";
  StartProgram();
  Command(191);
  EXPECT_TRUE(HelpDriver::IsOpen());
  EXPECT_EQ(HelpDriver::Topic(), "");
  EXPECT_NE(HelpDriver::Text().find("Die Hilfedatei zellwart.hlp wurde nicht gefunden."),
            std::string::npos);
  EXPECT_TRUE(platform.MessageBoxLog().empty());
  EXPECT_EQ(Main()->GetStatusBar()->SectionText(), " bereit");
}

// The help calls the log files by one word, the one the messages use, and tells where the
// desktop keeps them and what the program's extras are.
TEST(HelpTextTest, TheHelpSpeaksOfLogdateienAndTellsWhatTheUserMeets) {
  std::ifstream in(ZELLWART_HELP_SOURCE, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string help = bytes.str();
  for (const char* word : {"Protokoll", "Minutendatei", "das Log ", "Countdown-Log"}) {
    EXPECT_EQ(help.find(word), std::string::npos) << word;
  }
  for (const char* told : {"~/.local/share/zellwart", ".defekt-", "läuft bereits", "--export-csv",
                           "--csv-style de", "--data-home", "zellwart.db",
                           "CSV für deutsche Tabellenkalkulation (Semikolon, Dezimalkomma)"}) {
    EXPECT_NE(help.find(told), std::string::npos) << told;
  }
}

}  // namespace
