/*
 * Runs TListDialog modally over a log file written into the fixture folder, acting as the user
 * through the platform's modal hook and DialogDriver, then checks the file, the run log, the
 * message boxes asked and the messages WitnessWindow recorded. Deletions change only the dialog's
 * own lines; the file is written only when OK follows a deletion, and that OK also closes the
 * window in ChartWindowHandle and sends the main window command 132. TListDialogTest runs the
 * dialog under a witness parent using only the program state, while ListCommandTest starts the
 * whole program and opens the dialog through its main window.
 */
#include "views/TListDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ProgramStart.h"
#include "history/History.h"
#include "log/RunLog.h"
#include "platform/context/Api.h"
#include "platform/testing/DialogDriver.h"
#include "state/ProgramState.h"
#include "support/ProgramFixture.h"
#include "support/WindowPixels.h"
#include "ui/TStatusBar.h"

namespace {

// Control ids of the list, the average text and the delete button; they must match the LISTDIALOG
// resource.
constexpr int kList = 1101;
constexpr int kAverage = 1102;
constexpr int kDelete = 1103;

// A main window or chart window stand-in that records the messages the dialog sends it.
class WitnessWindow : public TWindow {
 public:
  // log_ refers to the fixture's vector, which is declared before main and so still exists when
  // the destructor deletes main.
  WitnessWindow(std::vector<std::string>& log, const char* name)
      : TWindow(nullptr, name), log_(log) {
    Attr.W = 200;
    Attr.H = 100;
  }
  // Chains to TWindow's table so that other messages keep their usual handling.
  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table() {
    static const ResponseTable table(&TWindow::Table(),
                                     {
                                         OnMessage(WM_COMMAND, &WitnessWindow::WMCommand),
                                         OnMessage(WM_CLOSE, &WitnessWindow::WMClose),
                                     });
    return table;
  }

 private:
  // WParam becomes the number, so command 132 to the main witness logs "main:command132".
  void WMCommand(TMessage& msg) { log_.push_back(Title + ":command" + std::to_string(msg.WParam)); }
  // Only records the close and does not destroy the window, so a local chart witness stays valid
  // until its scope ends.
  void WMClose(TMessage&) { log_.push_back(Title + ":close"); }
  std::vector<std::string>& log_;
};

// A log file with these minutes, all of 14 March 1995, in the file format.
std::string LogText(const std::vector<int>& minutes) {
  // For example {15, 25} gives "2\r\n15\r\n14.03.95\r\n25\r\n14.03.95\r\n": the count, then the
  // minutes and date of each entry, all with CR LF.
  std::string text = std::to_string(minutes.size()) + "\r\n";
  for (int m : minutes) text += std::to_string(m) + "\r\n14.03.95\r\n";
  return text;
}

class TListDialogTest : public ProgramFixture {
 protected:
  TListDialogTest() {
    // The dialog needs a real parent window; the witness records what the dialog sends it in place
    // of the program's main window.
    main = new WitnessWindow(log, "main");
    main->Create();
  }
  ~TListDialogTest() override { delete main; }

  // Starts the program's state in countdown mode with that log file.
  void StartWith(const std::string& logText) {
    folder.Write("countdwn.txt", logText);
    WriteSetting("StartMode", "0");
    // Only the state is initialised, with no program window, so main stays the witness.
    InitProgramState();
  }

  // Opens the list dialog; play acts the user and must close it. Returns the result.
  int Open(const std::function<void(HWND)>& play) {
    // The hook is set before Execute enters its modal loop; if play never closed the dialog,
    // Execute would not return.
    platform.SetModalHook(play);
    auto* dialog = new TListDialog(main, "LISTDIALOG", "bisherige Countdowns", CurrentHistory());
    int result = dialog->Execute();
    // Execute returns the id the dialog was closed with, e.g. IDOK or IDCANCEL.
    delete dialog;
    return result;
  }

  std::vector<std::string> log;
  WitnessWindow* main;
};

TEST_F(TListDialogTest, AnEmptyLogShowsNoLinesNoAverageAndNoDelete) {
  StartWith("0\r\n");
  int result = Open([](HWND dialog) {
    EXPECT_TRUE(DialogDriver::Lines(dialog, kList).empty());
    EXPECT_EQ(DialogDriver::Text(dialog, kAverage), "");
    EXPECT_FALSE(DialogDriver::IsEnabled(dialog, kDelete));
    DialogDriver::Click(dialog, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(TListDialogTest, LinesAndAverageHaveTheirExactTexts) {
  struct Case {
    std::string file;
    std::vector<std::string> lines;
    std::string average;
  };
  // The minutes are right-aligned in three columns. Averages: (10+11+12)/3 = 11; (120+45+183+9)/4
  // = 357/4 gives 89; (10+11)/2 gives 10; (1+0+2)/3 = 1, which takes the singular.
  const Case cases[] = {
      {"1\r\n120\r\n14.03.95\r\n", {"  1: 14.03.95, 120 Minuten"}, "Durchschnitt: 120 Minuten"},
      {"3\r\n10\r\n14.03.95\r\n11\r\n07.01.105\r\n12\r\n31.12.99\r\n",
       {"  1: 14.03.95,  10 Minuten", "  2: 07.01.05,  11 Minuten", "  3: 31.12.99,  12 Minuten"},
       "Durchschnitt:  11 Minuten"},
      // The year shows with two digits in every century; the file keeps counting from 1900.
      {"4\r\n120\r\n14.03.95\r\n45\r\n07.01.105\r\n183\r\n17.02.125\r\n9\r\n31.12.199\r\n",
       {"  1: 14.03.95, 120 Minuten", "  2: 07.01.05,  45 Minuten", "  3: 17.02.25, 183 Minuten",
        "  4: 31.12.99,   9 Minuten"},
       "Durchschnitt:  89 Minuten"},
      // The average drops the remainder.
      {"2\r\n10\r\n01.01.95\r\n11\r\n02.01.95\r\n",
       {"  1: 01.01.95,  10 Minuten", "  2: 02.01.95,  11 Minuten"},
       "Durchschnitt:  10 Minuten"},
      // One minute is singular; zero minutes are plural, as German counts them.
      {"3\r\n1\r\n01.01.95\r\n0\r\n02.01.95\r\n2\r\n03.01.95\r\n",
       {"  1: 01.01.95,   1 Minute", "  2: 02.01.95,   0 Minuten", "  3: 03.01.95,   2 Minuten"},
       "Durchschnitt:   1 Minute"},
  };
  for (const Case& c : cases) {
    // Each case rewrites the file and restarts the state, so the cases do not build on each other.
    StartWith(c.file);
    Open([&](HWND dialog) {
      EXPECT_EQ(DialogDriver::Lines(dialog, kList), c.lines);
      EXPECT_EQ(DialogDriver::Text(dialog, kAverage), c.average);
      DialogDriver::PressKey(dialog, VK_ESCAPE);
    });
  }
}

TEST_F(TListDialogTest, TheLongestLinesAndTheAverageShowWholeInTheirBoxes) {
  // Three-digit minutes on every line, with an average of (999+998+997)/3 = 998, give the widest
  // texts the dialog shows.
  StartWith("3\r\n999\r\n31.12.125\r\n998\r\n28.02.126\r\n997\r\n30.11.199\r\n");
  Open([](HWND dialog) {
    ASSERT_EQ(DialogDriver::Lines(dialog, kList).front(), "  1: 31.12.25, 999 Minuten");
    for (int line = 0; line < 3; ++line)
      EXPECT_EQ(DialogDriver::CutColumns(dialog, kList, line), 0);
    EXPECT_EQ(DialogDriver::Text(dialog, kAverage), "Durchschnitt: 998 Minuten");
    // Right-aligned: a text too long for its box would start at or before its left edge.
    HWND average = DialogDriver::Control(dialog, kAverage);
    RECT box;
    GetClientRect(average, &box);
    EXPECT_GT(
        WindowPixels(average).FirstColumnWith(RGB(0, 0, 0), 0, 0, box.right - 1, box.bottom - 1),
        0);
    DialogDriver::PressKey(dialog, VK_ESCAPE);
  });
}

TEST_F(TListDialogTest, DeleteIsEnabledForOneToAHundredSelectedLines) {
  // 101 lines: all 101 selected is one over the limit, while indices 0 to 99 are exactly a
  // hundred.
  StartWith(LogText(std::vector<int>(101, 30)));
  std::vector<int> all(101);
  for (int i = 0; i < 101; ++i) all[static_cast<size_t>(i)] = i;
  std::vector<int> hundred(all.begin(), all.end() - 1);
  Open([&](HWND dialog) {
    DialogDriver::SelectLines(dialog, kList, {4});
    EXPECT_TRUE(DialogDriver::IsEnabled(dialog, kDelete));
    DialogDriver::SelectLines(dialog, kList, all);
    EXPECT_FALSE(DialogDriver::IsEnabled(dialog, kDelete));
    DialogDriver::SelectLines(dialog, kList, hundred);
    EXPECT_TRUE(DialogDriver::IsEnabled(dialog, kDelete));
    DialogDriver::SelectLines(dialog, kList, {});
    EXPECT_FALSE(DialogDriver::IsEnabled(dialog, kDelete));
    DialogDriver::Click(dialog, IDCANCEL);
  });
}

TEST_F(TListDialogTest, DeletingKeepsTheOrderRenumbersAndOkWritesExactlyTheRest) {
  StartWith(LogText({10, 20, 30, 40, 50, 60}));
  // The answers are taken in order: the first delete is answered No, the second Yes.
  std::vector<int> answers = {IDNO, IDYES};
  platform.SetMessageBoxResponder([&](const MessageBoxRequest&) {
    int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  });
  int result = Open([&](HWND dialog) {
    // One line, and No: nothing changes, the selection included.
    DialogDriver::SelectLines(dialog, kList, {2});
    DialogDriver::Click(dialog, kDelete);
    EXPECT_EQ(DialogDriver::Lines(dialog, kList).size(), 6u);
    EXPECT_EQ(DialogDriver::SelectedLines(dialog, kList), std::vector<int>{2});

    DialogDriver::SelectLines(dialog, kList, {1, 4});
    DialogDriver::Click(dialog, kDelete);
    EXPECT_EQ(
        DialogDriver::Lines(dialog, kList),
        (std::vector<std::string>{"  1: 14.03.95,  10 Minuten", "  2: 14.03.95,  30 Minuten",
                                  "  3: 14.03.95,  40 Minuten", "  4: 14.03.95,  60 Minuten"}));
    EXPECT_EQ(DialogDriver::Text(dialog, kAverage), "Durchschnitt:  35 Minuten");
    EXPECT_TRUE(DialogDriver::SelectedLines(dialog, kList).empty());
    EXPECT_FALSE(DialogDriver::IsEnabled(dialog, kDelete));
    // Nothing reaches the file before OK.
    EXPECT_EQ(folder.Read("countdwn.txt"), LogText({10, 20, 30, 40, 50, 60}));
    DialogDriver::PressKey(dialog, VK_RETURN);
  });
  EXPECT_EQ(result, IDOK);
  const auto& asked = platform.MessageBoxLog();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].Text, "Soll der markierte Eintrag gelöscht werden?");
  // The question switches from singular to plural and names the count.
  EXPECT_EQ(asked[1].Text, "Sollen die 2 markierten Einträge gelöscht werden?");
  for (const MessageBoxRequest& r : asked) {
    EXPECT_EQ(r.Caption, "Einträge löschen");
    EXPECT_EQ(r.Style, 0x24u);
  }
  EXPECT_EQ(folder.Read("countdwn.txt"), LogText({10, 30, 40, 60}));
  EXPECT_FALSE(folder.Exists("countdwn.bak"));
  EXPECT_TRUE(log.empty());  // no chart window: nothing reopened
}

TEST_F(TListDialogTest, OkWithoutDeletionWritesNothingAndLeavesTheChartAlone) {
  // Line feeds alone: a rewrite would turn them into CR LF.
  const std::string file = "2\n15\n14.03.95\n25\n15.03.95\n";
  StartWith(file);
  WitnessWindow chart(log, "chart");
  chart.Create();
  // The dialog finds the chart through this global, which is reset at the end because the witness
  // is local and its handle would dangle in later tests.
  ChartWindowHandle = chart.HWindow;
  EXPECT_EQ(Open([](HWND dialog) { DialogDriver::Click(dialog, IDOK); }), IDOK);
  EXPECT_EQ(folder.Read("countdwn.txt"), file);
  EXPECT_TRUE(log.empty());
  ChartWindowHandle = 0;
}

TEST_F(TListDialogTest, OkAfterDeletionClosesTheChartAndHasTheMainWindowReopenIt) {
  StartWith(LogText({15, 25, 35}));
  AnswerMessageBoxes(IDYES);
  WitnessWindow chart(log, "chart");
  chart.Create();
  ChartWindowHandle = chart.HWindow;
  Open([](HWND dialog) {
    DialogDriver::SelectLines(dialog, kList, {0});
    DialogDriver::Click(dialog, kDelete);
    DialogDriver::Click(dialog, IDOK);
  });
  // The chart is closed before the main window receives command 132.
  EXPECT_EQ(log, (std::vector<std::string>{"chart:close", "main:command132"}));
  EXPECT_EQ(folder.Read("countdwn.txt"), LogText({25, 35}));
  ChartWindowHandle = 0;
}

TEST_F(TListDialogTest, CancelAfterDeletionLeavesFileAndRunLogAsTheyWere) {
  StartWith(LogText({15, 25, 35}));
  AnswerMessageBoxes(IDYES);
  EXPECT_EQ(Open([](HWND dialog) {
              DialogDriver::SelectLines(dialog, kList, {0, 2});
              DialogDriver::Click(dialog, kDelete);
              // Three entries remain after deleting two lines, so the run log is untouched until
              // OK.
              EXPECT_EQ(RunLog->GetItemsInContainer(), 3);  // the dialog deletes from its copy
              DialogDriver::Click(dialog, IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_EQ(folder.Read("countdwn.txt"), LogText({15, 25, 35}));
  EXPECT_EQ(RunLogEntries(),
            (std::vector<std::string>{"15@14.03.95", "25@14.03.95", "35@14.03.95"}));
}

TEST_F(TListDialogTest, AFailingSaveKeepsTheDialogOpenWithTheMessage) {
  StartWith(LogText({15, 25}));
  AnswerMessageBoxes(IDYES);
  const std::string realDir = ProgramDir;
  Open([&](HWND dialog) {
    DialogDriver::SelectLines(dialog, kList, {1});
    DialogDriver::Click(dialog, kDelete);
    // A folder that does not exist makes the save on OK fail.
    ProgramDir = folder.Path() + "/missing/";  // a folder that cannot take the file
    DialogDriver::Click(dialog, IDOK);
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_EQ(platform.MessageBoxLog().back().Caption, "Minutendatei schreiben");
    EXPECT_EQ(platform.MessageBoxLog().back().Style, 0x30u);
    // A second OK, once the file can be written again, saves and closes.
    ProgramDir = realDir;
    // Restoring the folder lets this second OK save the one remaining line and close the dialog.
    DialogDriver::Click(dialog, IDOK);
  });
  EXPECT_EQ(folder.Read("countdwn.txt"), LogText({15}));
}

// The dialog as the main window's command 131 opens it.
class ListCommandTest : public ProgramFixture {};

TEST_F(ListCommandTest, CaptionAndLogFollowTheModeAndTheStatusBarShowsTheHint) {
  folder.Write("countdwn.txt", LogText({42}));
  folder.Write("dischrge.txt", LogText({77, 88}));
  StartProgram();
  struct Case {
    unsigned modeCommand;
    const char* caption;
    size_t lines;
  };
  for (const Case& c :
       {Case{112, "bisherige Entladungen", 2}, Case{111, "bisherige Countdowns", 1}}) {
    Command(c.modeCommand);
    bool opened = false;
    platform.SetModalHook([&](HWND dialog) {
      opened = true;
      EXPECT_EQ(DialogDriver::Caption(dialog), c.caption);
      EXPECT_EQ(DialogDriver::Lines(dialog, kList).size(), c.lines);
      EXPECT_EQ(Main()->GetStatusBar()->SectionText(), "zeigt und ändert eine Liste");
      DialogDriver::Click(dialog, IDOK);
    });
    Command(131);
    EXPECT_TRUE(opened);
    // Once the dialog closes, the status bar returns from the hint to its ready text.
    EXPECT_EQ(Main()->GetStatusBar()->SectionText(), " bereit");
  }
}

TEST_F(ListCommandTest, DeletingDuringARunNeitherDropsNorDoublesTheRunningRun) {
  folder.Write("dischrge.txt", LogText({50, 60, 70}));
  StartProgram();
  // After command 121 and two minutes, the file's count reaches 4: the three stored runs and the
  // running one.
  Command(121);
  platform.AdvanceSeconds(2 * 60);
  // The file holds the stored runs and the running one; the list shows only the stored ones.
  ASSERT_EQ(folder.Read("dischrge.txt").substr(0, 3), "4\r\n");
  AnswerMessageBoxes(IDYES);
  platform.SetModalHook([&](HWND dialog) {
    EXPECT_EQ(DialogDriver::Lines(dialog, kList).size(), 3u);
    DialogDriver::SelectLines(dialog, kList, {1});
    DialogDriver::Click(dialog, kDelete);
    // A minute record while the dialog is open writes the log as it stands, running run included.
    platform.AdvanceSeconds(60);
    DialogDriver::Click(dialog, IDOK);
  });
  Command(131);
  // The deleted 60 is gone, and the running run stays outside the run log.
  EXPECT_EQ(RunLogEntries(), (std::vector<std::string>{"50@14.03.95", "70@14.03.95"}));
  platform.AdvanceSeconds(60);
  // The next minute writes the two stored runs followed by the running run once, now at 4 minutes
  // (2 + 1 + 1 elapsed).
  EXPECT_EQ(folder.Read("dischrge.txt"),
            "3\r\n50\r\n14.03.95\r\n70\r\n14.03.95\r\n4\r\n16.12.126\r\n");
}

}  // namespace
