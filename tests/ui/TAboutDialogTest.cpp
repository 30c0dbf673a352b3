/*
 * Opens the about dialog through command 192, with a modal hook that checks the dialog and then
 * closes it. One test tries each way of closing and checks that the status bar shows the dialog's
 * hint while it is open and the ready text afterwards; the other checks how the three text
 * controls break their lines.
 */
#include "ui/TAboutDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "commands/ControlIds.h"
#include "platform/context/Api.h"
#include "platform/testing/DialogDriver.h"
#include "support/ProgramFixture.h"
#include "ui/TStatusBar.h"

namespace {

using namespace AboutDialogControls;

class TAboutDialogTest : public ProgramFixture {};

TEST_F(TAboutDialogTest, OkAndEscCloseItAndTheStatusBarShowsTheHintMeanwhile) {
  StartProgram();
  // 0 stands for a click on OK, the others are keys pressed in the dialog; opened is reset each
  // round, so every command must open exactly one dialog.
  for (UINT key : {0u, VK_ESCAPE, VK_RETURN}) {
    int opened = 0;
    platform.SetModalHook([&](HWND dialog) {
      ++opened;
      EXPECT_EQ(DialogDriver::Caption(dialog), "über den Zellwart");
      EXPECT_EQ(Main()->GetStatusBar()->SectionText(), "zeigt Informationen zum Zellwart");
      if (key == 0) {
        DialogDriver::Click(dialog, IDOK);
      } else {
        DialogDriver::PressKey(dialog, key);
      }
    });
    Command(192);
    EXPECT_EQ(opened, 1);
    // The ready text begins with a blank.
    EXPECT_EQ(Main()->GetStatusBar()->SectionText(), " bereit");
  }
}

TEST_F(TAboutDialogTest, TheTextsHaveOneSixAndTwoLines) {
  StartProgram();
  platform.SetModalHook([&](HWND dialog) {
    struct Case {
      int id;
      long lines;
    };
    for (Case c : {Case{kNameText, 1}, Case{kPurposeText, 6}, Case{kVersionText, 2}}) {
      const std::string text = DialogDriver::Text(dialog, c.id);
      // The line count is the newlines plus one, so "a\nb" counts 2; the next three checks exclude
      // empty lines and leading or trailing breaks, which would pad that count.
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n') + 1, c.lines) << text;
      EXPECT_EQ(text.find("\n\n"), std::string::npos) << text;
      EXPECT_NE(text.front(), '\n');
      EXPECT_NE(text.back(), '\n');
    }
    EXPECT_EQ(DialogDriver::Text(dialog, kNameText), "Zellwart");
    EXPECT_EQ(DialogDriver::Text(dialog, kPurposeText),
              "entleert den\nAkku unter\nAufsicht,\nmisst die\nLaufzeit und\nführt Buch");
    EXPECT_EQ(DialogDriver::Text(dialog, kVersionText), "Version 1.0\nDezember 2026");
    DialogDriver::Click(dialog, IDOK);
  });
  Command(192);
}

}  // namespace
