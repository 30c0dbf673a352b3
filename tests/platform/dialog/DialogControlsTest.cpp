/*
 * Checks dialog templates parsed from resource-script text and the controls of the "CONTROLTEST"
 * dialog as a user would drive them. ProbeDialog binds the scroll bar and list box to their
 * template ids and turns each child notification it handles into a string in a shared log. The
 * fixture's Run executes the dialog modally and, through the platform's modal hook, hands the open
 * window to a test lambda that plays clicks, keys or scrolls through DialogDriver. That lambda
 * must end the dialog itself, by OK, Cancel, Enter or Esc, or Execute does not return. After Run
 * returns, each test compares the log with the notifications it expects.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include <string>
#include <vector>

#include "platform/context/Api.h"
#include "platform/context/Platform.h"
#include "platform/context/PlatformCore.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/TButton.h"
#include "platform/dialog/TDialog.h"
#include "platform/dialog/TListBox.h"
#include "platform/dialog/TScrollBar.h"
#include "platform/gdi/Surface.h"
#include "platform/testing/DialogDriver.h"

namespace {

// The test template "CONTROLTEST" with a dialog that records what its controls tell it.
class ProbeDialog : public TDialog {
 public:
  // The controls are created before Execute so that they bind to template items 307 and 308. log_
  // is held by reference, so the vector must outlive the dialog; the fixture's member does.
  explicit ProbeDialog(std::vector<std::string>& log) : TDialog(nullptr, "CONTROLTEST"), log_(log) {
    Bar = new TScrollBar(this, 307);
    List = new TListBox(this, 308);
  }
  // The base setup runs first so that the bar's window exists before its range is set. Range 1 to
  // 999, page 30 and position 120 give the scroll tests their numbers: one line down gives 121,
  // one page down from 121 gives 151.
  void SetupWindow() override {
    TDialog::SetupWindow();
    Bar->SetRange(1, 999);
    Bar->PageMagnitude = 30;
    Bar->SetPosition(120);
  }
  const ResponseTable& Responses() const override { return Table(); }
  // The table is chained to TDialog's, so OK and Cancel still end the dialog through the base. Ids
  // 303 and 1103 are not listed, so clicks on them put nothing in the log.
  static const ResponseTable& Table() {
    static const ResponseTable table(&TDialog::Table(), {
                                                            OnChild(301, &ProbeDialog::Note),
                                                            OnChild(302, &ProbeDialog::Note),
                                                            OnChild(305, &ProbeDialog::Note),
                                                            OnChild(307, &ProbeDialog::Scrolled),
                                                            OnChild(308, &ProbeDialog::Note),
                                                            OnChild(309, &ProbeDialog::Note),
                                                        });
    return table;
  }
  TScrollBar* Bar;
  TListBox* List;

 private:
  // Logs the WParam and the high word of LParam as "id:code". A user's selection in the list box
  // therefore arrives as "308:1", and a button click as "301:0".
  void Note(TMessage& msg) {
    log_.push_back(std::to_string(msg.WParam) + ":" + std::to_string(HIWORD(msg.LParam)));
  }
  // Reads the bar's position when the notification arrives, so "scroll3@151" means the bar had
  // already moved to 151 when code 3 (SB_PAGEDOWN) was reported.
  void Scrolled(TMessage& msg) {
    log_.push_back("scroll" + std::to_string(msg.WParam) + "@" +
                   std::to_string(Bar->GetPosition()));
  }
  std::vector<std::string>& log_;
};

class DialogControlsTest : public ::testing::Test {
 protected:
  // The hook captures the local pointer, which stays valid for as long as Execute runs. Execute
  // returns the id that ended the dialog, and the dialog is deleted only afterwards.
  int Run(const std::function<void(ProbeDialog&, HWND)>& play) {
    auto* dialog = new ProbeDialog(log);
    platform.SetModalHook([&](HWND window) { play(*dialog, window); });
    int result = dialog->Execute();
    delete dialog;
    return result;
  }
  // Declared before log, so the platform is built first and destroyed last.
  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
  std::vector<std::string> log;
};

TEST_F(DialogControlsTest, TemplatesReadStylesShortFormsAndFonts) {
  auto t = DialogTemplate::Parse(
      "X DIALOG 1, 2, 30, 40\nSTYLE WS_POPUP | WS_CAPTION\nFONT 8, \"Arial\"\nBEGIN\n"
      "  CONTROL \"a\", 7, \"CheckBox\", 3 | WS_TABSTOP | NOT WS_VISIBLE, 1, 2, 3, 4\n"
      "  RTEXT \"b\", -1, 5, 6, 7, 8\n"
      "  LISTBOX 9, 1, 1, 2, 2, LBS_SORT\nEND\n",
      "X");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->style, WS_POPUP | WS_CAPTION);
  EXPECT_EQ(t->fontSize, 8);
  EXPECT_EQ(t->fontFace, "Arial");
  ASSERT_EQ(t->items.size(), 3u);
  // WS_VISIBLE is missing because of NOT WS_VISIBLE, and WS_CHILD is added to every control.
  EXPECT_EQ(t->items[0].style, WS_CHILD | WS_TABSTOP | 3u);
  EXPECT_EQ(t->items[1].className, "STATIC");
  EXPECT_EQ(t->items[1].style & 0xFFFF, SS_RIGHT);
  // The LISTBOX short form adds LBS_NOTIFY to the LBS_SORT that was written.
  EXPECT_EQ(t->items[2].style & (LBS_SORT | LBS_NOTIFY), LBS_SORT | LBS_NOTIFY);
  // Only three numbers for the position and size, so Parse fails; the next template fails on the
  // unknown style name BOGUS.
  EXPECT_FALSE(DialogTemplate::Parse("X DIALOG 1, 2, 3\nBEGIN\nEND\n", "X"));
  EXPECT_FALSE(DialogTemplate::Parse(
      "X DIALOG 1,2,3,4\nBEGIN\nCONTROL \"\", 1, \"S\", BOGUS, 1,1,1,1\nEND", "X"));
}

TEST_F(DialogControlsTest, ABandLeftOutHidesItsRowsAndClosesTheGap) {
  auto t = DialogTemplate::Parse(
      "X DIALOG 0, 0, 100, 60\nBEGIN\n"
      "  LTEXT \"kept\", 1, 0, 10, 50, 8\n"
      "  LTEXT \"out\", 2, 0, 20, 50, 8\n"
      "  RTEXT \"out too\", 3, 50, 28, 50, 8\n"
      "  PUSHBUTTON \"below\", 4, 0, 40, 30, 12\n"
      "  CONTROL \"\", -1, \"Shade\", 1, 0, 5, 100, 32\nEND\n",
      "X");
  ASSERT_TRUE(t);
  // The band covers y 20 to 36. "out" (20 to 28) and "out too" (28 to 36) lie inside it and are
  // hidden where they are. "below" at 40 moves up 16 to 24. The Shade spanning 5 to 37 shrinks
  // from 32 to 16, and the dialog's height goes from 60 to 44.
  t->LeaveOutBand(20, 16);
  struct Expected {
    bool visible;
    int y;
    int h;
  };
  const Expected expected[] = {
      {true, 10, 8}, {false, 20, 8}, {false, 28, 8}, {true, 24, 12}, {true, 5, 16}};
  for (size_t i = 0; i < t->items.size(); ++i) {
    SCOPED_TRACE(t->items[i].text);
    EXPECT_EQ((t->items[i].style & WS_VISIBLE) != 0, expected[i].visible);
    EXPECT_EQ(t->items[i].y, expected[i].y);
    EXPECT_EQ(t->items[i].h, expected[i].h);
  }
  EXPECT_EQ(t->h, 44);
}

TEST_F(DialogControlsTest, DialogUnitsBecomePixelsWithTheFontsBaseUnits) {
  Run([&](ProbeDialog& dialog, HWND window) {
    // Liberation Mono at 13 pixels: 8 pixels a letter, a 15-pixel cell.
    EXPECT_EQ(dialog.BaseUnitX(), 8);
    EXPECT_EQ(dialog.BaseUnitY(), 15);
    RECT client;
    GetClientRect(window, &client);
    // 200 dialog units wide times 8 over 4 gives 400 pixels; 120 high times 15 over 8 gives 225.
    EXPECT_EQ(client.right, 200 * 8 / 4);
    EXPECT_EQ(client.bottom, MulDiv(120, 15, 8));
    RECT bar;
    GetClientRect(DialogDriver::Control(window, 307), &bar);
    EXPECT_EQ(bar.right, 60 * 8 / 4);
    // Picture buttons take the size of their pictures.
    RECT ok;
    GetClientRect(DialogDriver::Control(window, IDOK), &ok);
    EXPECT_EQ(ok.right, 63);
    EXPECT_EQ(ok.bottom, 39);
    DialogDriver::Click(window, IDOK);
  });
}

TEST_F(DialogControlsTest, OkCancelEnterAndEscEndTheDialog) {
  struct Case {
    std::function<void(HWND)> act;
    int result;
  };
  const Case cases[] = {
      {[](HWND w) { DialogDriver::Click(w, IDOK); }, IDOK},
      {[](HWND w) { DialogDriver::Click(w, IDCANCEL); }, IDCANCEL},
      {[](HWND w) { DialogDriver::PressKey(w, VK_RETURN); }, IDOK},
      {[](HWND w) { DialogDriver::PressKey(w, VK_ESCAPE); }, IDCANCEL},
  };
  // Every case opens a fresh dialog, so one case's action cannot leave the next a changed state.
  for (const Case& c : cases) EXPECT_EQ(Run([&](ProbeDialog&, HWND w) { c.act(w); }), c.result);
}

TEST_F(DialogControlsTest, ADisabledPictureButtonIsDimmedAndIgnoresClicks) {
  Run([&](ProbeDialog&, HWND window) {
    HWND button = DialogDriver::Control(window, 1103);
    // Processes pending messages so that the button is painted before its surface is read.
    platform.ProcessMessages();
    // A surface counts as grey when every pixel has equal red, green and blue.
    auto grey = [&](HWND w) {
      const QImage& image = Platform::Current().Core().Find(w)->GetSurface()->Image();
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          QRgb p = image.pixel(x, y);
          if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) return false;
        }
      }
      return true;
    };
    EXPECT_TRUE(grey(button));
    DialogDriver::Click(window, 1103);
    EXPECT_TRUE(log.empty());
    EnableWindow(button, TRUE);
    platform.ProcessMessages();
    EXPECT_FALSE(grey(button));  // the eraser picture has colours
    DialogDriver::Click(window, IDCANCEL);
  });
}

TEST_F(DialogControlsTest, RadioButtonsCheckOnlyWithinTheirGroupAndCheckBoxesToggle) {
  Run([&](ProbeDialog&, HWND window) {
    // 301 and 302 form one group and 303 another, so clicking 302 unchecks 301 but leaves 303
    // checked.
    DialogDriver::Click(window, 303);
    DialogDriver::Click(window, 301);
    DialogDriver::Click(window, 302);
    EXPECT_FALSE(DialogDriver::IsChecked(window, 301));
    EXPECT_TRUE(DialogDriver::IsChecked(window, 302));
    EXPECT_TRUE(DialogDriver::IsChecked(window, 303));  // another group
    DialogDriver::Click(window, 305);
    EXPECT_TRUE(DialogDriver::IsChecked(window, 305));
    EXPECT_EQ(SendMessage(DialogDriver::Control(window, 305), BM_GETCHECK, 0, 0), BF_CHECKED);
    DialogDriver::Click(window, 305);
    EXPECT_FALSE(DialogDriver::IsChecked(window, 305));
    // The third click goes to a disabled box, so it neither toggles nor notifies; that is why only
    // two "305:0" entries are expected.
    EnableWindow(DialogDriver::Control(window, 305), FALSE);
    DialogDriver::Click(window, 305);
    EXPECT_FALSE(DialogDriver::IsChecked(window, 305));
    DialogDriver::Click(window, 309);
    DialogDriver::Click(window, IDOK);
  });
  EXPECT_EQ(log, (std::vector<std::string>{"301:0", "302:0", "305:0", "305:0", "309:0"}));
}

TEST_F(DialogControlsTest, TheScrollBarMovesItselfWithinItsRangeAndReportsEachAction) {
  Run([&](ProbeDialog& dialog, HWND window) {
    DialogDriver::Scroll(window, 307, SB_LINEDOWN);
    DialogDriver::Scroll(window, 307, SB_PAGEDOWN);
    DialogDriver::Scroll(window, 307, SB_THUMBPOSITION, 990);
    // 990 plus a page of 30 would be 1020, so the position clamps to the top of the range, 999. A
    // thumb drop is reported as 5 and then 4 at 990, and each action ends with code 8.
    DialogDriver::Scroll(window, 307, SB_PAGEDOWN);
    EXPECT_EQ(dialog.Bar->GetPosition(), 999);
    // Setting a position below the range clamps it to 1 and sends no notification; the log has no
    // entry for it.
    dialog.Bar->SetPosition(-5);
    EXPECT_EQ(DialogDriver::ScrollPosition(window, 307), 1);
    DialogDriver::Click(window, IDOK);
  });
  EXPECT_EQ(log, (std::vector<std::string>{"scroll1@121", "scroll8@121", "scroll3@151",
                                           "scroll8@151", "scroll5@990", "scroll4@990",
                                           "scroll8@990", "scroll3@999", "scroll8@999"}));
}

TEST_F(DialogControlsTest, EveryWayOfMovingTheScrollBarEndsInTheNotificationThatUpdatesTheText) {
  struct Case {
    const char* what;
    std::function<void(HWND)> act;
    std::vector<std::string> log;
  };
  // A wheel notch gives three line steps, each followed by code 8. A page from 120 lands at 150 or
  // 90, Home goes to the minimum 1 and End to 999.
  const Case cases[] = {
      {"wheel towards the user",
       [](HWND w) { DialogDriver::Wheel(w, 307, -1); },
       {"scroll1@121", "scroll8@121", "scroll1@122", "scroll8@122", "scroll1@123", "scroll8@123"}},
      {"wheel away",
       [](HWND w) { DialogDriver::Wheel(w, 307, 1); },
       {"scroll0@119", "scroll8@119", "scroll0@118", "scroll8@118", "scroll0@117", "scroll8@117"}},
      {"Page Down",
       [](HWND w) { DialogDriver::PressKey(w, VK_NEXT); },
       {"scroll3@150", "scroll8@150"}},
      {"Page Up",
       [](HWND w) { DialogDriver::PressKey(w, VK_PRIOR); },
       {"scroll2@90", "scroll8@90"}},
      {"Home", [](HWND w) { DialogDriver::PressKey(w, VK_HOME); }, {"scroll6@1", "scroll8@1"}},
      {"End", [](HWND w) { DialogDriver::PressKey(w, VK_END); }, {"scroll7@999", "scroll8@999"}},
  };
  for (const Case& c : cases) {
    // The fixture's log is shared by all cases, so it is cleared before each run.
    log.clear();
    Run([&](ProbeDialog& dialog, HWND window) {
      // A click on the bar gives it the dialog's focus; the keys then go to it.
      EXPECT_EQ(dialog.Bar->Widget()->contextMenuPolicy(), Qt::NoContextMenu)
          << "Qt's own menu moves it silently";
      // Puts the focus on the bar directly, so the keys pressed next go to it.
      dialog.SetFocusControl(dialog.Bar);
      c.act(window);
      DialogDriver::Click(window, IDCANCEL);
    });
    EXPECT_EQ(log, c.log) << c.what;
  }
}

TEST_F(DialogControlsTest, ShiftTabGoesBackAndArrowsChooseWithinARadioGroup) {
  Run([&](ProbeDialog& dialog, HWND window) {
    dialog.SetFocusControl(dialog.Control(301));
    DialogDriver::PressKey(window, VK_TAB, true);
    // Going back from 301 passes over disabled button 1103 and reaches Cancel; Tab then returns to
    // 301.
    EXPECT_EQ(dialog.FocusControl(), dialog.Control(IDCANCEL));  // the disabled button is skipped
    DialogDriver::PressKey(window, VK_TAB);
    EXPECT_EQ(dialog.FocusControl(), dialog.Control(301));

    DialogDriver::PressKey(window, VK_DOWN);
    EXPECT_EQ(dialog.FocusControl(), dialog.Control(302));
    EXPECT_TRUE(DialogDriver::IsChecked(window, 302));
    EXPECT_FALSE(DialogDriver::IsChecked(window, 301));
    // From 302 the arrow wraps to 301 and never enters 303's group. Each move checks the new
    // button and logs it.
    DialogDriver::PressKey(window, VK_DOWN);  // round within the pair, never into the next one
    EXPECT_EQ(dialog.FocusControl(), dialog.Control(301));
    EXPECT_TRUE(DialogDriver::IsChecked(window, 301));
    EXPECT_FALSE(DialogDriver::IsChecked(window, 303));
    DialogDriver::Click(window, IDCANCEL);
  });
  EXPECT_EQ(log, (std::vector<std::string>{"302:0", "301:0"}));
}

TEST_F(DialogControlsTest, TheListBoxSortsAndTellsOnlyTheUsersSelections) {
  Run([&](ProbeDialog& dialog, HWND window) {
    TListBox& list = *dialog.List;
    // The list sorts without regard to case, so "A" goes in at 0 ahead of "b". "B", added after
    // "b", stays after it.
    EXPECT_EQ(list.AddString("b"), 0);
    EXPECT_EQ(list.AddString("A"), 0);
    list.AddStrings({"d", "c", "B"});
    EXPECT_EQ(DialogDriver::Lines(window, 308),
              (std::vector<std::string>{"A", "b", "B", "c", "d"}));
    // A selection made by the program sends no notification; only the user's SelectLines produces
    // "308:1".
    list.SetSel(3, TRUE);
    EXPECT_TRUE(log.empty());
    DialogDriver::SelectLines(window, 308, {0, 4});
    int indexes[5];
    EXPECT_EQ(list.GetSelCount(), 2);
    ASSERT_EQ(list.GetSelIndexes(indexes, 5), 2);
    EXPECT_EQ(indexes[1], 4);
    char line[8];
    // GetString returns the line's length, here 1 for "d", and -1 for index 5, which is past the
    // last line.
    EXPECT_EQ(list.GetString(line, 4, sizeof line), 1);
    EXPECT_STREQ(line, "d");
    EXPECT_EQ(list.GetString(line, 5, sizeof line), -1);
    DialogDriver::Click(window, IDOK);
  });
  EXPECT_EQ(log, (std::vector<std::string>{"308:1"}));
}

TEST_F(DialogControlsTest, TheCurrentLineShowsADottedFrameAndNoFill) {
  Run([&](ProbeDialog& dialog, HWND window) {
    TListBox& list = *dialog.List;
    list.AddStrings({"a", "b"});
    QListWidget* widget = list.Widget();
    ASSERT_NE(widget, nullptr);
    // The first line as Qt draws it once the list has the focus (it is then the current line):
    // a dotted frame round the line as it is drawn without, not a fill that looks selected.
    const QModelIndex first = widget->model()->index(0, 0);
    const QRect box = widget->visualRect(first);
    auto draw = [&](QStyle::State state) {
      QImage image(box.size(), QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      QStyleOptionViewItem option;
      option.initFrom(widget->viewport());
      option.rect = QRect(QPoint(0, 0), box.size());
      option.state = QStyle::State_Enabled | QStyle::State_Active | state;
      widget->itemDelegate()->paint(&painter, option, first);
      return image;
    };
    const QImage caret = draw(QStyle::State_HasFocus);
    const QImage plain = draw(QStyle::State_None);
    // The one-pixel border is left out because that is where the focus frame is drawn; inside it
    // the line must look as it does without focus.
    const QRect inside = caret.rect().adjusted(1, 1, -1, -1);
    EXPECT_EQ(caret.copy(inside), plain.copy(inside));
    std::string top;
    // The first six pixels of the top row are written as '#' for black and '.' for anything else,
    // so a dotted frame reads as alternating characters.
    for (int x = 0; x < 6; ++x) top += caret.pixel(x, 0) == qRgb(0, 0, 0) ? '#' : '.';
    EXPECT_TRUE(top == "#.#.#." || top == ".#.#.#") << top;
    EXPECT_NE(draw(QStyle::State_Selected), plain);
    DialogDriver::Click(window, IDOK);
  });
}

}  // namespace
