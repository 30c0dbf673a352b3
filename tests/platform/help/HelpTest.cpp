/*
 * These tests call WinHelp against a help file written into a temporary folder and watch the
 * resulting help window through HelpDriver. The fixture writes the file and creates an owner
 * window that counts timer ticks, so a test can show that the help window does not hold up the
 * owner's messages. The tests cover one window reused across requests, a help window that outlives
 * its owner or a modal dialog, back and contents navigation, and missing files or topics reported
 * inside the help window instead of in a message box.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/context/Api.h"
#include "platform/context/Platform.h"
#include "platform/dialog/TDialog.h"
#include "platform/testing/HelpDriver.h"
#include "platform/window/TWindow.h"
#include "support/TempFolder.h"

namespace {

// The contents topic links to 131 with its own text, to 141 without text, so 141's title is shown,
// and to fehlt, which the file lacks; topic 131 holds tag-like text that must appear literally.
const char* const kHelpFile =
    "#title Testhilfe\n"
    "#topic contents Inhalt\n"
    "Siehe [[131|die Liste]] oder [[141]] oder [[fehlt|nichts]].\n"
    "#topic 131 Die Liste\n"
    "Zur [[141|Einstellung]]. <b>nicht fett</b> & so\n"
    "#topic 141 Die Einstellungen\n"
    "Text zu 141.\n";

// A window that counts its timer ticks, to show that the help window blocks nothing.
class TickingWindow : public TWindow {
 public:
  TickingWindow() : TWindow(nullptr, "Besitzer") {
    Attr.W = 200;
    Attr.H = 100;
  }
  // Returns its own table, chained to TWindow's, so messages other than WM_TIMER still reach the
  // base handlers.
  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table() {
    static const ResponseTable table(&TWindow::Table(),
                                     {OnMessage(WM_TIMER, &TickingWindow::WMTimer)});
    return table;
  }
  int ticks = 0;

 private:
  void WMTimer(TMessage&) { ++ticks; }
};

class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tests pass only the bare file name, yet FilePath is expected to be the file inside this
    // folder.
    folder.Write("zellwart.hlp", kHelpFile);
    owner = std::make_unique<TickingWindow>();
    ASSERT_TRUE(owner->Create());
  }

  TempFolder folder;
  Platform platform{{.manualClock = true, .scriptedUser = true}};
  // Held through a pointer so a test can destroy the owner while the help window stays open.
  std::unique_ptr<TickingWindow> owner;
};

TEST_F(HelpTest, ContentsAndContextTopicsOpenInOneReusedWindow) {
  struct Case {
    UINT command;
    DWORD data;
    const char* topic;
    const char* text;
  };
  // The last case returns to contents, so the four requests show one window being reused rather
  // than reopened.
  const Case cases[] = {
      {HELP_CONTENTS, 0, "contents", "Siehe die Liste oder Die Einstellungen oder nichts."},
      {HELP_CONTEXT, 131, "131", "Zur Einstellung."},
      {HELP_CONTEXT, 141, "141", "Text zu 141."},
      {HELP_CONTENTS, 0, "contents", "Siehe die Liste"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topic);
    EXPECT_EQ(WinHelp(owner->HWindow, "zellwart.hlp", c.command, c.data), TRUE);
    EXPECT_TRUE(HelpDriver::IsOpen());
    EXPECT_EQ(HelpDriver::Topic(), c.topic);
    // Text holds the rendered words, with a text-less link replaced by its target's title.
    EXPECT_NE(HelpDriver::Text().find(c.text), std::string::npos) << HelpDriver::Text();
  }
  EXPECT_EQ(HelpDriver::FilePath(), folder.File("zellwart.hlp"));
  // The caption joins the file's title and the current topic's title with an en dash.
  EXPECT_EQ(HelpDriver::Caption(), "Testhilfe – Inhalt");
  ASSERT_EQ(HelpDriver::Requests().size(), 4u);
  EXPECT_EQ(HelpDriver::Requests()[1].Owner, owner->HWindow);
  EXPECT_EQ(HelpDriver::Requests()[1].File, "zellwart.hlp");
  EXPECT_EQ(HelpDriver::Requests()[1].Command, HELP_CONTEXT);
  EXPECT_EQ(HelpDriver::Requests()[1].Data, 131u);
  // Every outcome here goes to the help window; no message box is shown.
  EXPECT_TRUE(platform.MessageBoxLog().empty());
}

TEST_F(HelpTest, TheHelpWindowOutlivesItsOwnerAndBlocksNothing) {
  // With a one-second timer, three ticks after three seconds show the help window runs no blocking
  // loop of its own.
  SetTimer(owner->HWindow, 1, 1000, nullptr);
  WinHelp(owner->HWindow, "zellwart.hlp", HELP_CONTEXT, 141);
  platform.AdvanceSeconds(3);
  EXPECT_EQ(owner->ticks, 3);

  // Destroying the owner leaves the help window open on the same topic, and its buttons still
  // work.
  owner.reset();
  platform.ProcessMessages();
  EXPECT_TRUE(HelpDriver::IsOpen());
  EXPECT_EQ(HelpDriver::Topic(), "141");
  EXPECT_TRUE(HelpDriver::PressContents());
  EXPECT_EQ(HelpDriver::Topic(), "contents");

  // HELP_QUIT needs no owner; it closes the window and clears the topic.
  EXPECT_EQ(WinHelp(0, "zellwart.hlp", HELP_QUIT, 0), TRUE);
  EXPECT_FALSE(HelpDriver::IsOpen());
  EXPECT_EQ(HelpDriver::Topic(), "");
}

// Help asked for from a modal dialog can be used while the dialog is open, and stays after it.
TEST_F(HelpTest, HelpFromAModalDialogIsUsableBesideItAndOutlivesIt) {
  bool usableBesideDialog = false;
  bool linkFollowed = false;
  // The hook runs while the dialog's modal loop is active; posting IDCANCEL is what lets Execute
  // return.
  platform.SetModalHook([&](HWND dialog) {
    WinHelp(dialog, "zellwart.hlp", HELP_CONTEXT, 141);
    usableBesideDialog = HelpDriver::AcceptsInput();
    linkFollowed = HelpDriver::PressContents() && HelpDriver::FollowLink("131");
    PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  // TDialog is given the owner as parent; the test deletes it itself after Execute returns.
  auto* dialog = new TDialog(owner.get(), "PROBE");
  EXPECT_EQ(dialog->Execute(), IDCANCEL);
  delete dialog;
  platform.ProcessMessages();

  EXPECT_TRUE(usableBesideDialog);
  EXPECT_TRUE(linkFollowed);
  EXPECT_TRUE(HelpDriver::IsOpen());
  EXPECT_TRUE(HelpDriver::AcceptsInput());
  EXPECT_EQ(HelpDriver::Topic(), "131");
}

TEST_F(HelpTest, LinksBackAndContentsMoveBetweenTopics) {
  WinHelp(owner->HWindow, "zellwart.hlp", HELP_CONTENTS, 0);
  // Links lists targets in page order, including the one the file lacks.
  EXPECT_EQ(HelpDriver::Links(), (std::vector<std::string>{"131", "141", "fehlt"}));
  // Right after opening there is no history, and a target not among the links cannot be followed.
  EXPECT_FALSE(HelpDriver::PressBack());
  EXPECT_FALSE(HelpDriver::FollowLink("999"));

  EXPECT_TRUE(HelpDriver::FollowLink("131"));
  EXPECT_EQ(HelpDriver::Topic(), "131");
  EXPECT_TRUE(HelpDriver::FollowLink("141"));
  EXPECT_EQ(HelpDriver::Topic(), "141");
  // Each back step undoes the most recent link, newest first, until the history is empty.
  EXPECT_TRUE(HelpDriver::PressBack());
  EXPECT_EQ(HelpDriver::Topic(), "131");
  EXPECT_TRUE(HelpDriver::PressBack());
  EXPECT_EQ(HelpDriver::Topic(), "contents");
  EXPECT_FALSE(HelpDriver::PressBack());

  // A link to a topic the file lacks leads to a notice of the help window, with a way back.
  EXPECT_TRUE(HelpDriver::FollowLink("fehlt"));
  // A missing topic leaves Topic empty but still enters the history, so back returns to contents.
  EXPECT_EQ(HelpDriver::Topic(), "");
  EXPECT_NE(HelpDriver::Text().find("Das Thema „fehlt“ gibt es in dieser Hilfedatei nicht."),
            std::string::npos);
  EXPECT_TRUE(HelpDriver::PressBack());
  EXPECT_EQ(HelpDriver::Topic(), "contents");

  // After closing, links can no longer be followed.
  EXPECT_TRUE(HelpDriver::PressClose());
  EXPECT_FALSE(HelpDriver::IsOpen());
  EXPECT_FALSE(HelpDriver::FollowLink("131"));
}

TEST_F(HelpTest, TheFilesTextIsShownAsTyped) {
  WinHelp(owner->HWindow, "zellwart.hlp", HELP_CONTEXT, 131);
  // Tag-like text and an ampersand appear exactly as typed and are not read as HTML.
  EXPECT_NE(HelpDriver::Text().find("<b>nicht fett</b> & so"), std::string::npos)
      << HelpDriver::Text();
}

TEST_F(HelpTest, AMissingFileOrTopicIsReportedInTheHelpWindow) {
  // A missing file still returns TRUE and opens the window with a notice; with no file loaded,
  // contents cannot be pressed.
  EXPECT_EQ(WinHelp(owner->HWindow, "fehlt.hlp", HELP_CONTENTS, 0), TRUE);
  EXPECT_TRUE(HelpDriver::IsOpen());
  EXPECT_EQ(HelpDriver::Topic(), "");
  EXPECT_EQ(HelpDriver::FilePath(), "");
  EXPECT_NE(HelpDriver::Text().find("Die Hilfedatei fehlt.hlp wurde nicht gefunden."),
            std::string::npos)
      << HelpDriver::Text();
  EXPECT_FALSE(HelpDriver::PressContents());

  // An id the file lacks gives a notice, but the file is loaded, so its contents topic can still
  // be followed.
  WinHelp(owner->HWindow, "zellwart.hlp", HELP_CONTEXT, 999);
  EXPECT_EQ(HelpDriver::Topic(), "");
  EXPECT_NE(HelpDriver::Text().find(
                "Zum Thema Nummer 999 enthält die Hilfedatei zellwart.hlp keinen Eintrag."),
            std::string::npos);
  EXPECT_TRUE(HelpDriver::FollowLink("contents"));
  EXPECT_EQ(HelpDriver::Topic(), "contents");
  EXPECT_TRUE(platform.MessageBoxLog().empty());
}

TEST_F(HelpTest, UnknownCommandsAndMissingNamesDoNothing) {
  // An unknown command value or a null file name returns FALSE and opens no window.
  EXPECT_EQ(WinHelp(owner->HWindow, "zellwart.hlp", 0x0105, 0), FALSE);
  EXPECT_EQ(WinHelp(owner->HWindow, nullptr, HELP_CONTENTS, 0), FALSE);
  EXPECT_FALSE(HelpDriver::IsOpen());
}

}  // namespace
