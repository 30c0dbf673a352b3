/*
 * Checks the desktop platform layer on real Qt widgets. Small owned windows get a caption and
 * border drawn by the platform. Windows with a minimise box and dialogs use frames of the window
 * system that belong to their owner. In a modal dialog, scroll-bar input, keyboard focus and radio
 * groups are driven through the dialog driver, and notifications are recorded in a shared log.
 * Long message texts are wrapped and capped in width.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/DialogDriver.h"
#include "platform/FontResolver.h"
#include "platform/MessageText.h"
#include "platform/NonClientArea.h"
#include "platform/Platform.h"
#include "platform/TDialog.h"
#include "platform/TScrollBar.h"
#include "platform/TWindow.h"
#include "platform/WindowPeer.h"

namespace {

// A top-level window of a given style, owned by another window or by nobody.
class StyledWindow : public TWindow {
 public:
  // WS_VISIBLE is always added to the given style, so each window shows as soon as it is created.
  StyledWindow(TWindow* owner, DWORD style, int w, int h) : TWindow(owner, "") {
    Attr.Style = style | WS_VISIBLE;
    Attr.W = w;
    Attr.H = h;
  }
};

// A dialog on the test template whose scroll bar reports to a log.
class ScrollDialog : public TDialog {
 public:
  // Control 307 of the template is bound to a scroll bar here, before the window exists; its range
  // and position can only be set once the dialog is set up.
  explicit ScrollDialog(std::vector<std::string>& log)
      : TDialog(nullptr, "CONTROLTEST"), log_(log) {
    Bar = new TScrollBar(this, 307);
  }
  void SetupWindow() override {
    // The base setup runs first, so the bar's control exists before its range, page size and
    // position are set.
    TDialog::SetupWindow();
    Bar->SetRange(1, 999);
    Bar->PageMagnitude = 30;
    Bar->SetPosition(120);
  }
  const ResponseTable& Responses() const override { return Table(); }
  // The table chains to the dialog's own table. Notifications from 301 and 302 log their WParam;
  // those from 307 log WParam and the bar's position at the moment of notification.
  static const ResponseTable& Table() {
    static const ResponseTable table(&TDialog::Table(), {
                                                            OnChild(301, &ScrollDialog::Note),
                                                            OnChild(302, &ScrollDialog::Note),
                                                            OnChild(307, &ScrollDialog::Scrolled),
                                                        });
    return table;
  }
  TScrollBar* Bar;

 private:
  void Note(TMessage& msg) { log_.push_back(std::to_string(msg.WParam)); }
  void Scrolled(TMessage& msg) {
    log_.push_back(std::to_string(msg.WParam) + "@" + std::to_string(Bar->GetPosition()));
  }
  std::vector<std::string>& log_;
};

class DesktopWindowTest : public ::testing::Test {
 protected:
  // The modal hook runs the play while Execute is inside its modal loop. Each play here ends by
  // clicking IDCANCEL, and the dialog is deleted only after Execute returns.
  int Run(const std::function<void(ScrollDialog&, HWND)>& play) {
    auto* dialog = new ScrollDialog(log);
    platform.SetModalHook([&](HWND window) { play(*dialog, window); });
    int result = dialog->Execute();
    delete dialog;
    return result;
  }
  // The manual clock starting at zero keeps the timing the same on every run.
  Platform platform{{.manualClock = true, .startSeconds = 0}};
  std::vector<std::string> log;
};

// Counts the pixels that differ from the background, as a measure of how much text was drawn.
int Ink(const QImage& image, QRgb background) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != background;
  }
  return count;
}

TEST_F(DesktopWindowTest, ASmallOwnedWindowGetsTheCaptionAndBorderOfItsStyleFromThePlatform) {
  // The owner has a minimise box, so it gets the window system's frame; the clock has only a
  // system menu, so the platform draws its frame.
  StyledWindow owner(nullptr, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 325, 200);
  owner.Create();
  auto* clock = new StyledWindow(&owner, WS_SYSMENU, 105, 124);
  clock->Create();
  SetWindowText(clock->HWindow, "00:12");
  platform.ProcessMessages();

  WindowPeer& peer = *clock->GetPeer();
  ASSERT_NE(peer.OwnFrame(), nullptr);
  EXPECT_EQ(owner.GetPeer()->OwnFrame(), nullptr);  // a minimise box: the window system's frame
  EXPECT_EQ(peer.Frame()->parentWidget(), owner.GetPeer()->Frame());
  EXPECT_TRUE(peer.Frame()->windowFlags() & Qt::FramelessWindowHint);
  // The outer size is the window's: one pixel of border, 19 of caption, the rest is client.
  EXPECT_EQ(peer.Frame()->size(), QSize(105, 124));
  EXPECT_EQ(peer.View()->geometry(), QRect(1, 20, 103, 103));

  // The caption shows the whole text, centred, in the caption colours of an inactive window.
  const QImage frame = peer.Frame()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect area = peer.OwnFrame()->TextArea();
  // The text area starts at x = 20, past the system-menu box, and ends at 20 + 84 = 104, one pixel
  // short of the right border.
  EXPECT_EQ(area, QRect(20, 1, 84, 18));
  const QImage caption = frame.copy(area);
  EXPECT_EQ(frame.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(frame.pixel(104, 123), qRgb(0, 0, 0));
  EXPECT_EQ(caption.pixel(0, 0), qRgb(255, 255, 255));

  LOGFONT font;
  GetObject(GetStockObject(SYSTEM_FONT), sizeof font, &font);
  // The same text is drawn centred in a 300-pixel-wide strip, so that none of it can be clipped;
  // this gives the full ink count.
  QImage wide(300, area.height(), QImage::Format_RGB32);
  wide.fill(Qt::white);
  QPainter painter(&wide);
  painter.setFont(FontResolver::Resolve(font));
  painter.drawText(wide.rect(), Qt::AlignCenter, "00:12");
  painter.end();
  const int ink = Ink(wide, qRgb(255, 255, 255));
  // More than 60 inked pixels shows that the text really drew something, so the equality below is
  // meaningful.
  EXPECT_GT(ink, 60);
  EXPECT_EQ(Ink(caption, qRgb(255, 255, 255)), ink);  // nothing of the text is cut off
  // Finds the leftmost and rightmost inked columns of the caption, then checks that the margins on
  // each side differ by at most 2 pixels.
  int left = caption.width();
  int right = -1;
  for (int y = 0; y < caption.height(); ++y) {
    for (int x = 0; x < caption.width(); ++x) {
      if (caption.pixel(x, y) != qRgb(255, 255, 255)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  EXPECT_LE(std::abs(left - (caption.width() - 1 - right)), 2);
  delete clock;
}

TEST_F(DesktopWindowTest, DialogsAndOwnedWindowsBelongToTheirOwnerWithNoBoxTheirStyleLacks) {
  StyledWindow owner(nullptr, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 325, 200);
  owner.Create();
  // WS_OVERLAPPEDWINDOW includes a minimise box, so the chart gets the system frame as a
  // Qt::Dialog owned by the owner's frame, with a minimise hint.
  auto* chart = new StyledWindow(&owner, WS_OVERLAPPEDWINDOW, 300, 200);
  chart->Create();
  QWidget* chartFrame = chart->GetPeer()->Frame();
  EXPECT_EQ(chart->GetPeer()->OwnFrame(), nullptr);
  EXPECT_EQ(chartFrame->parentWidget(), owner.GetPeer()->Frame());
  EXPECT_EQ(chartFrame->windowType(), Qt::Dialog);  // the window system's owned window
  EXPECT_TRUE(chartFrame->windowFlags() & Qt::WindowMinimizeButtonHint);
  delete chart;

  auto* dialog = new TDialog(&owner, "PROBE");
  dialog->Create();
  QWidget* dialogFrame = dialog->GetPeer()->Frame();
  EXPECT_EQ(dialogFrame->parentWidget(), owner.GetPeer()->Frame());
  EXPECT_EQ(dialogFrame->windowType(), Qt::Dialog);
  // The dialog style has no minimise or maximise box, so neither hint may be set.
  EXPECT_FALSE(dialogFrame->windowFlags() & Qt::WindowMinMaxButtonsHint);
  ASSERT_NE(dialog->GetPeer()->OwnFrame(), nullptr);
  // No system menu in the template: the caption takes the whole width.
  EXPECT_EQ(dialog->GetPeer()->OwnFrame()->TextArea().left(), 1);
  delete dialog;
}

TEST_F(DesktopWindowTest, EveryWayOfMovingTheScrollBarEndsInTheNotificationThatUpdatesTheText) {
  struct Case {
    const char* what;
    std::function<void(HWND)> act;
    std::vector<std::string> log;
  };
  // The codes in the log are the Win32 scroll codes: 0 line up, 1 line down, 2 page up, 3 page
  // down, 6 top, 7 bottom, 8 end scroll. One wheel notch gives three line steps from 120. A page
  // moves by 30, so 120 + 30 = 150 and 120 − 30 = 90. Home and End reach the range ends 1 and 999.
  const Case cases[] = {
      {"wheel towards the user",
       [](HWND w) { DialogDriver::Wheel(w, 307, -1); },
       {"1@121", "8@121", "1@122", "8@122", "1@123", "8@123"}},
      {"wheel away",
       [](HWND w) { DialogDriver::Wheel(w, 307, 1); },
       {"0@119", "8@119", "0@118", "8@118", "0@117", "8@117"}},
      {"Page Down", [](HWND w) { DialogDriver::PressKey(w, VK_NEXT); }, {"3@150", "8@150"}},
      {"Page Up", [](HWND w) { DialogDriver::PressKey(w, VK_PRIOR); }, {"2@90", "8@90"}},
      {"Home", [](HWND w) { DialogDriver::PressKey(w, VK_HOME); }, {"6@1", "8@1"}},
      {"End", [](HWND w) { DialogDriver::PressKey(w, VK_END); }, {"7@999", "8@999"}},
  };
  for (const Case& c : cases) {
    // The log is a fixture field shared across the cases, so it is cleared before each one.
    log.clear();
    Run([&](ScrollDialog& dialog, HWND window) {
      // A click on the bar gives it the dialog's focus; the keys then go to it.
      EXPECT_EQ(dialog.Bar->Widget()->contextMenuPolicy(), Qt::NoContextMenu)
          << "Qt's own menu moves it silently";
      dialog.SetFocusControl(dialog.Bar);
      c.act(window);
      DialogDriver::Click(window, IDCANCEL);
    });
    EXPECT_EQ(log, c.log) << c.what;
  }
}

TEST_F(DesktopWindowTest, ShiftTabGoesBackAndArrowsChooseWithinARadioGroup) {
  Run([&](ScrollDialog& dialog, HWND window) {
    dialog.SetFocusControl(dialog.Control(301));
    // The true argument holds Shift, so the Tab moves backwards.
    DialogDriver::PressKey(window, VK_TAB, true);
    EXPECT_EQ(dialog.FocusControl(), dialog.Control(IDCANCEL));  // the disabled button is skipped
    DialogDriver::PressKey(window, VK_TAB);
    EXPECT_EQ(dialog.FocusControl(), dialog.Control(301));

    // The arrow both moves the focus and checks the radio button, so each step also sends a
    // notification.
    DialogDriver::PressKey(window, VK_DOWN);
    EXPECT_EQ(dialog.FocusControl(), dialog.Control(302));
    EXPECT_TRUE(DialogDriver::IsChecked(window, 302));
    EXPECT_FALSE(DialogDriver::IsChecked(window, 301));
    DialogDriver::PressKey(window, VK_DOWN);  // round within the pair, never into the next one
    EXPECT_EQ(dialog.FocusControl(), dialog.Control(301));
    EXPECT_TRUE(DialogDriver::IsChecked(window, 301));
    EXPECT_FALSE(DialogDriver::IsChecked(window, 303));
    DialogDriver::Click(window, IDCANCEL);
  });
  // The log holds one entry per arrow step, in order: first 302, then 301 again.
  EXPECT_EQ(log, (std::vector<std::string>{"302", "301"}));
}

TEST_F(DesktopWindowTest, AMessageWiderThanTwoThirdsOfTheScreenWrapsAndBreaksItsPath) {
  const QString path =
      "Dateifehler! Die Datei /home/benutzer/ein/sehr/langer/ordner/mit/vielen/teilen/und/noch/"
      "mehr/teilen/dischrge.txt ist schreibgeschützt.";
  QLabel wrapped;
  // With no parent widget, the width cap comes from the screen; the text is too long for one line
  // and so must wrap.
  MessageText::Fit(&wrapped, path, nullptr);
  EXPECT_TRUE(wrapped.wordWrap());
  EXPECT_EQ(wrapped.width(), MessageText::MaxWidth(640));
  EXPECT_LE(MessageText::MaxWidth(1024), 1024 * 2 / 3);
  // The minimum height must be at least two text lines, so that the wrapped text is not cut to
  // one.
  EXPECT_GT(wrapped.minimumHeight(), 2 * wrapped.fontMetrics().height() - 1);

  QLabel plain;
  MessageText::Fit(&plain, "Kurz.", nullptr);
  EXPECT_FALSE(plain.wordWrap());
}

}  // namespace
