/*
 * Runs the program with the English language chosen and checks what the user meets. Menus are
 * drawn in English while the stored menu strings stay German. Message box requests keep their
 * German text and German answers. The English help file has the same topics and links as the
 * German one. Every text in the main dialogs fits its control in English. TextsCutInEnglish
 * measures each dialog's texts in the dialog's own font, in both languages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProgramStart.h"
#include "commands/CommandIds.h"
#include "platform/context/Api.h"
#include "platform/dialog/TControl.h"
#include "platform/dialog/TDialog.h"
#include "platform/help/HelpFile.h"
#include "platform/kernel/WinConstants.h"
#include "platform/menu/MenuApi.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/HelpDriver.h"
#include "platform/testing/MenuDriver.h"
#include "platform/translate/TranslateApi.h"
#include "support/BatteryReading.h"
#include "support/ProgramFixture.h"

namespace {

class EnglishProgramTest : public ProgramFixture {
 protected:
  EnglishProgramTest() : ProgramFixture(nullptr, Language::English) {}

  // Copies the file at source byte for byte into the temporary folder under name.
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
  // Position 0 is the first menu. The string read back is the stored German title, not the English
  // one that Describe shows.
  GetMenuString(GetMenu(Main()->HWindow), 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&Modus");
}

TEST_F(EnglishProgramTest, AQuestionIsAskedInEnglishAndAnsweredAsInGerman) {
  StartProgram();
  // Each question is answered with IDYES, as a German user would answer it, and the run must have
  // ended afterwards.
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

  // Collects each topic id, plus "id->target" for every link in that topic. A file that fails to
  // load adds a failed expectation and gives an empty set, so the comparison below fails too.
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
  // The sets are equal only if both files have the same topics and each topic links to the same
  // targets.
  EXPECT_EQ(shape(ZELLWART_HELP_ENGLISH), shape(ZELLWART_HELP_SOURCE));
}

// Each text of the dialog's static texts, check boxes and radio buttons, line by line, as wide
// as it is drawn in English: it fits its control, or is no wider than the German text there.
std::vector<std::string> TextsCutInEnglish(HWND window) {
  // Each entry names an English text that is too wide or has too many lines, with its width and
  // the room it has. An empty list means every text fits.
  std::vector<std::string> cut;
  auto* dialog = dynamic_cast<TDialog*>(TWindow::FromHandle(window));
  if (!dialog) return {"not a dialog"};
  LOGFONT font = dialog->DialogFont();
  for (TControl* control : dialog->Controls()) {
    // Check boxes and radio buttons lose 16 pixels of their width to the mark.
    const bool mark = control->ControlClass == "CheckBox" || control->ControlClass == "RadioButton";
    if (control->Title.empty() || (!mark && control->ControlClass != "STATIC")) continue;
    if (control->Title == "ZELLWART") continue;  // the icon
    RECT client;
    GetClientRect(control->HWindow, &client);
    const int room = client.right - (mark ? 16 : 0);
    HDC dc = GetDC(control->HWindow);
    HFONT made = CreateFontIndirect(&font);
    HGDIOBJ old = SelectObject(dc, made);
    // Splits the text at newlines and returns the widest line, counting the lines as it goes. On
    // the last line find gives npos, so substr takes the rest, and the step past it ends the loop.
    // For example, "ab\nc" gives the lines "ab" and "c", so lines is 2. An empty text counts as
    // one line of width 0.
    const auto widest = [&](const std::string& text, int& lines) {
      int width = 0;
      lines = 0;
      std::string::size_type start = 0;
      while (start <= text.size()) {
        const std::string line = text.substr(start, text.find('\n', start) - start);
        SIZE size{};
        GetTextExtentPoint(dc, line.c_str(), static_cast<int>(line.size()), &size);
        width = std::max(width, static_cast<int>(size.cx));
        ++lines;
        start += line.size() + 1;
      }
      return width;
    };
    int englishLines = 0, germanLines = 0;
    const std::string english = Translate(control->Title);
    const int englishWidth = widest(english, englishLines);
    // The German measured as drawn in German: its lines are keys of the translation, so
    // they are measured through a text that is no key (a space before each).
    int german = 0;
    {
      std::string::size_type start = 0;
      while (start <= control->Title.size()) {
        const std::string line =
            control->Title.substr(start, control->Title.find('\n', start) - start);
        SIZE size{};
        const std::string spaced = " " + line;
        GetTextExtentPoint(dc, spaced.c_str(), static_cast<int>(spaced.size()), &size);
        SIZE space{};
        GetTextExtentPoint(dc, " ", 1, &space);
        // Subtracting a lone space's width leaves the width of the line itself.
        german = std::max(german, static_cast<int>(size.cx - space.cx));
        ++germanLines;
        start += line.size() + 1;
      }
    }
    // A German text that already overflows its control is tolerated, so English is flagged only
    // when it is wider than both the room and the German. More lines than the German is always
    // flagged.
    if ((englishWidth > room && englishWidth > german) || englishLines > germanLines) {
      cut.push_back(english + " (" + std::to_string(englishWidth) + " of " + std::to_string(room) +
                    " pixels)");
    }
    // Puts back the old font before the created one is deleted and the device context is released.
    SelectObject(dc, old);
    DeleteObject(made);
    ReleaseDC(control->HWindow, dc);
  }
  return cut;
}

TEST_F(EnglishProgramTest, EveryDialogsTextsFitTheirControlsInEnglish) {
  Supply(LaptopBattery(false));
  StartProgram();
  for (const UINT command : {CM_LIST, CM_STATISTICS, CM_SETTINGS, CM_ABOUT, CM_BATTERY}) {
    bool opened = false;
    // The hook runs when the command's modal dialog opens, so opened proves that the dialog
    // showed.
    platform.SetModalHook([&](HWND dialog) {
      opened = true;
      EXPECT_EQ(TextsCutInEnglish(dialog), std::vector<std::string>()) << command;
      // Clicks Cancel and then OK, so that whichever button the dialog has closes it.
      DialogDriver::Click(dialog, IDCANCEL);
      DialogDriver::Click(dialog, IDOK);
    });
    Command(command);
    EXPECT_TRUE(opened) << command;
  }
}

}  // namespace
