/*
 * Checks how the platform layer turns windows of given styles into Qt widgets and how those
 * widgets behave. A small owned window with only WS_SYSMENU, and a dialog from a template, get a
 * caption and border drawn by the platform (OwnFrame). Windows with a minimise box keep the window
 * system's frame, and owned frames are parented to their owner's frame. Further tests cover
 * opening the system menu by mouse and keys, closing by a double click on its box, an owned
 * window's minimised state, MessageText's wrapping and shortening, and Qt's own German menu texts.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>

#include <QMenu>

#include <QApplication>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/context/Api.h"
#include "platform/context/Platform.h"
#include "platform/dialog/MessageText.h"
#include "platform/dialog/TDialog.h"
#include "platform/gdi/FontResolver.h"
#include "platform/window/NonClientArea.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowPeer.h"

namespace {

// A top-level window of a given style, owned by another window or by nobody.
class StyledWindow : public TWindow {
 public:
  // WS_VISIBLE is always added so every test window shows on Create; Attr.W and Attr.H give its
  // outer size.
  StyledWindow(TWindow* owner, DWORD style, int w, int h) : TWindow(owner, "") {
    Attr.Style = style | WS_VISIBLE;
    Attr.W = w;
    Attr.H = h;
  }
};

class DesktopWindowTest : public ::testing::Test {
 protected:
  // Each test gets one Platform with a manual clock starting at zero. As a fixture member it is
  // built before and destroyed after the test body, so it outlives the test's windows.
  Platform platform{{.manualClock = true, .startSeconds = 0}};
};

// The pixels that differ from the background: how many, and the columns they span.
struct Ink {
  // Every pixel is visited. left starts far to the right and right at -1, so an image with no ink
  // leaves left greater than right.
  Ink(const QImage& image, QRgb background) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == background) continue;
        ++count;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  int count = 0;
  int left = 1 << 20;
  int right = -1;
};

TEST_F(DesktopWindowTest, ASmallOwnedWindowGetsTheCaptionAndBorderOfItsStyleFromThePlatform) {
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
  // Worked from 105 by 124: the border puts the view at x 1, and the border plus the 19-pixel
  // caption put it at y 20. Its width is 105 - 2 = 103 and its height is 124 - 20 - 1 = 103.
  EXPECT_EQ(peer.View()->geometry(), QRect(1, 20, 103, 103));

  // The caption shows the whole text, centred, in the caption colours of an inactive window.
  const QImage frame = peer.Frame()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect area = peer.OwnFrame()->TextArea();
  // The text area begins at x 20, past the border and the menu box, and runs 105 - 20 - 1 = 84
  // pixels to the right border.
  EXPECT_EQ(area, QRect(20, 1, 84, 18));
  const QImage caption = frame.copy(area);
  // The black corners are the border. The caption's white top-left pixel is the background that
  // both Ink counts measure against.
  EXPECT_EQ(frame.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(frame.pixel(104, 123), qRgb(0, 0, 0));
  EXPECT_EQ(caption.pixel(0, 0), qRgb(255, 255, 255));

  LOGFONT font;
  GetObject(GetStockObject(SYSTEM_FONT), sizeof font, &font);
  // The same text is drawn in the resolved system font on a 300-pixel-wide image, wide enough to
  // hold it whole, to serve as the reference ink.
  QImage wide(300, area.height(), QImage::Format_RGB32);
  wide.fill(Qt::white);
  QPainter painter(&wide);
  painter.setFont(FontResolver::Resolve(font));
  painter.drawText(wide.rect(), Qt::AlignCenter, "00:12");
  painter.end();
  const Ink whole(wide, qRgb(255, 255, 255));
  const Ink shown(caption, qRgb(255, 255, 255));
  // More than 60 inked pixels shows the text was drawn at all, so equal counts mean something.
  EXPECT_GT(whole.count, 60);
  EXPECT_EQ(shown.count, whole.count);  // nothing of the text is cut off
  // For centring, the gaps left and right of the ink may differ by at most 2 pixels. In the
  // 84-wide area, ink spanning columns 30 to 53 gives gaps of 30 and 84 - 1 - 53 = 30.
  EXPECT_LE(std::abs(shown.left - (caption.width() - 1 - shown.right)), 2);
  delete clock;
}

TEST_F(DesktopWindowTest, ADoubleClickOnTheMenuBoxClosesTheWindowThoughTheMenuOpenedBetween) {
  StyledWindow owner(nullptr, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 325, 200);
  owner.Create();
  auto* clock = new StyledWindow(&owner, WS_SYSMENU, 105, 124);
  clock->Create();
  const HWND window = clock->HWindow;
  platform.ProcessMessages();
  NonClientArea* frame = clock->GetPeer()->OwnFrame();
  ASSERT_NE(frame, nullptr);
  const QPoint box(8, 8);
  // Only a press is sent, mapped from global to the widget's own coordinates, so both clicks hit
  // the same screen point whichever widget receives them.
  auto click = [](QWidget* widget, QPoint global) {
    const QPointF local = widget->mapFromGlobal(global);
    QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
  };
  // The first click opens the system menu, which then takes the second.
  click(frame, frame->mapToGlobal(box));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  // The second press goes to the open menu at the box's screen point. The window must still close,
  // and the menu with it.
  click(menu, frame->mapToGlobal(box));
  platform.ProcessMessages();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // Closing deletes the window object; only one left open is the test's to delete.
  if (IsWindow(window)) delete clock;
}

// Only a double click on the system-menu box closes the window; one on the rest of the caption
// does not.
TEST_F(DesktopWindowTest, ADoubleClickClosesTheWindowOnlyOnItsMenuBox) {
  StyledWindow owner(nullptr, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 325, 200);
  owner.Create();
  auto* clock = new StyledWindow(&owner, WS_SYSMENU, 105, 124);
  clock->Create();
  const HWND handle = clock->HWindow;
  platform.ProcessMessages();
  NonClientArea* caption = clock->GetPeer()->OwnFrame();
  ASSERT_NE(caption, nullptr);
  // ProcessMessages follows each double click, so any close it causes has taken effect before
  // IsWindow is asked.
  auto doubleClick = [&](QPoint at) {
    QMouseEvent event(QEvent::MouseButtonDblClick, at, caption->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(caption, &event);
    platform.ProcessMessages();
  };

  // With the text area starting at x 20, its centre and x 22 lie on the caption text and leave the
  // window open. (5, 5) lies on the menu box and closes it.
  doubleClick(caption->TextArea().center());
  doubleClick(QPoint(caption->TextArea().left() + 2, 5));
  ASSERT_TRUE(IsWindow(handle));
  doubleClick(QPoint(5, 5));
  EXPECT_FALSE(IsWindow(handle));
  if (IsWindow(handle)) delete clock;
}

TEST_F(DesktopWindowTest, AltSpaceTheMenuKeyAndShiftF10OpenTheSystemMenuOtherKeysDoNot) {
  StyledWindow owner(nullptr, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 325, 200);
  owner.Create();
  auto* clock = new StyledWindow(&owner, WS_SYSMENU, 105, 124);
  clock->Create();
  platform.ProcessMessages();
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool opens;
  };
  // Alt+Space, the menu key and Shift+F10 open the menu. The same keys with a different modifier,
  // or Shift+F9, do not.
  const Case cases[] = {
      {Qt::Key_Space, Qt::AltModifier, true},     {Qt::Key_Menu, Qt::NoModifier, true},
      {Qt::Key_F10, Qt::ShiftModifier, true},     {Qt::Key_Space, Qt::NoModifier, false},
      {Qt::Key_Menu, Qt::ControlModifier, false}, {Qt::Key_F9, Qt::ShiftModifier, false},
  };
  for (const Case& c : cases) {
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
    QApplication::sendEvent(clock->GetPeer()->Frame(), &press);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_EQ(menu != nullptr, c.opens) << c.key << " with " << c.modifiers.toInt();
    // Closing the menu and processing messages after each case leaves no popup behind. A leftover
    // popup would make the next case look as if it had opened one.
    if (menu) menu->close();
    platform.ProcessMessages();
  }
  delete clock;
}

TEST_F(DesktopWindowTest, DialogsAndOwnedWindowsBelongToTheirOwnerWithNoBoxTheirStyleLacks) {
  StyledWindow owner(nullptr, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 325, 200);
  owner.Create();
  // WS_OVERLAPPEDWINDOW includes a minimise box, so the chart keeps the window system's frame, as
  // a Qt::Dialog with a minimise button.
  auto* chart = new StyledWindow(&owner, WS_OVERLAPPEDWINDOW, 300, 200);
  chart->Create();
  QWidget* chartFrame = chart->GetPeer()->Frame();
  EXPECT_EQ(chart->GetPeer()->OwnFrame(), nullptr);
  EXPECT_EQ(chartFrame->parentWidget(), owner.GetPeer()->Frame());
  EXPECT_EQ(chartFrame->windowType(), Qt::Dialog);  // the window system's owned window
  EXPECT_TRUE(chartFrame->windowFlags() & Qt::WindowMinimizeButtonHint);
  delete chart;

  // A dialog from the template gets the platform's own caption but no minimise or maximise hints.
  auto* dialog = new TDialog(&owner, "PROBE");
  dialog->Create();
  QWidget* dialogFrame = dialog->GetPeer()->Frame();
  EXPECT_EQ(dialogFrame->parentWidget(), owner.GetPeer()->Frame());
  EXPECT_EQ(dialogFrame->windowType(), Qt::Dialog);
  EXPECT_FALSE(dialogFrame->windowFlags() & Qt::WindowMinMaxButtonsHint);
  ASSERT_NE(dialog->GetPeer()->OwnFrame(), nullptr);
  // No system menu in the template: the caption takes the whole width.
  EXPECT_EQ(dialog->GetPeer()->OwnFrame()->TextArea().left(), 1);
  delete dialog;
}

TEST_F(DesktopWindowTest, AMessageWiderThanTwoThirdsOfTheScreenWrapsAndBreaksItsPath) {
  // The path part has no spaces, so word gaps alone cannot wrap it.
  const QString path =
      "Dateifehler! Die Datei /home/benutzer/ein/sehr/langer/ordner/mit/vielen/teilen/und/noch/"
      "mehr/teilen/dischrge.txt ist schreibgeschützt.";
  QLabel wrapped;
  MessageText::Fit(&wrapped, path, nullptr);
  EXPECT_TRUE(wrapped.wordWrap());
  // With nullptr as the last argument, the label's width is MaxWidth(640). MaxWidth(1024) may be
  // at most 1024 * 2 / 3 = 682.
  EXPECT_EQ(wrapped.width(), MessageText::MaxWidth(640));
  EXPECT_LE(MessageText::MaxWidth(1024), 1024 * 2 / 3);
  // A minimum height above two line heights less one means room for at least two lines.
  EXPECT_GT(wrapped.minimumHeight(), 2 * wrapped.fontMetrics().height() - 1);

  QLabel plain;
  MessageText::Fit(&plain, "Kurz.", nullptr);
  EXPECT_FALSE(plain.wordWrap());
}

TEST_F(DesktopWindowTest, AVeryLongWordBreaksAndOneOfThousandsKeepsItsStartAndEnd) {
  // U+200B, a zero-width space, marks where a long word may break. U+2026, the ellipsis, marks a
  // shortened word.
  const QChar breakHere(0x200B);
  struct Case {
    QString word;
    bool breaks;
    bool shortened;
  };
  // A 31-letter compound is kept whole, and 200 letters get break marks. 3002 letters also get cut
  // to under 500 with an ellipsis, keeping the word's first and last letters next to the
  // surrounding text.
  const Case cases[] = {
      {"Protokolldateiverwaltungsfehler", false, false},
      {QString(200, 'x'), true, false},
      {"A" + QString(3000, 'x') + "Z", true, true},
  };
  for (const Case& c : cases) {
    const QString shown = MessageText::Shown("Datei " + c.word + " fehlt.");
    QString letters = shown;
    letters.remove(breakHere);
    EXPECT_EQ(shown.contains(breakHere), c.breaks) << c.word.size();
    EXPECT_EQ(letters.contains(QChar(0x2026)), c.shortened) << c.word.size();
    if (c.shortened) {
      EXPECT_LT(letters.size(), 500);
      EXPECT_TRUE(letters.contains("Datei Ax") && letters.contains("xZ fehlt."));
    } else {
      // Apart from break marks, a word that is not shortened is shown letter for letter.
      EXPECT_EQ(letters, "Datei " + c.word + " fehlt.");
    }
  }
  // Wrapped at the box's width, no piece of the long word is wider than the label.
  QLabel wrapped;
  MessageText::Fit(&wrapped, "Datei " + QString(600, 'x') + " fehlt.", nullptr);
  EXPECT_TRUE(wrapped.wordWrap());
  // Each piece between break marks is laid out on its own, and each must fit within the label's
  // width.
  for (const QString& piece : wrapped.text().split(breakHere)) {
    EXPECT_LE(wrapped.fontMetrics().horizontalAdvance(piece), wrapped.width()) << piece.size();
  }
}

TEST_F(DesktopWindowTest, AnOwnedWindowIsNotLeftMinimisedOnItsOwn) {
  StyledWindow owner(nullptr, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 325, 200);
  owner.Create();
  auto* clock = new StyledWindow(&owner, WS_SYSMENU, 105, 124);
  clock->Create();
  QWidget* frame = clock->GetPeer()->Frame();
  QWidget* ownerFrame = owner.GetPeer()->Frame();

  frame->showMinimized();
  BringWindowToTop(clock->HWindow);  // the clock's update raises it: it comes back
  EXPECT_FALSE(frame->isMinimized());

  ownerFrame->showMinimized();  // minimised with its owner, it stays with it
  frame->showMinimized();
  BringWindowToTop(clock->HWindow);
  EXPECT_TRUE(frame->isMinimized());

  ownerFrame->showNormal();
  ShowWindow(owner.HWindow, SW_HIDE);  // the owner hidden: the clock is all there is to see
  EXPECT_FALSE(frame->isMinimized());
  EXPECT_TRUE(frame->isVisible());
  delete clock;
}

TEST_F(DesktopWindowTest, QtsOwnMenusSpeakGerman) {
  // The text menu of the help window's text and the like come from Qt itself.
  EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QString("&Kopieren"));
  EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "Select All"),
            QString("Alles auswählen"));
}

}  // namespace
