// The platform's own message box, as the program shows it on a real desk: asked through
// MessageBox, answered by a click on its buttons.

#include "platform/dialog/MessageBoxDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "platform/context/Platform.h"
#include "platform/dialog/MessageBoxApi.h"
#include "platform/kernel/WinConstants.h"

namespace {

// Clicks the button of this label in the modal box as soon as it shows.
void ClickWhenShown(const QString& label) {
  QTimer::singleShot(0, [label] {
    QWidget* box = QApplication::activeModalWidget();
    QPushButton* chosen = nullptr;
    if (box) {
      for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->text().remove(QLatin1Char('&')) == label) chosen = button;
      }
    }
    if (chosen) {
      chosen->click();
    } else {
      ClickWhenShown(label);
    }
  });
}

TEST(MessageBoxDialogTest, TheButtonClickedIsTheAnswer) {
  Platform platform{{.manualClock = true, .startSeconds = 1797422400, .scriptedUser = true}};
  platform.SetMessageBoxResponder(MessageBoxDialog::Ask);
  const struct {
    const char* label;
    UINT style;
    int answer;
  } cases[] = {
      {"Ja", MB_YESNO | MB_ICONQUESTION, IDYES},
      {"Nein", MB_YESNO | MB_ICONQUESTION, IDNO},
      {"OK", MB_OK | MB_ICONEXCLAMATION, IDOK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ClickWhenShown(QString::fromUtf8(c.label));
    EXPECT_EQ(MessageBox(0, "Entladung stoppen?", "Entladung stoppen", c.style), c.answer);
  }
  EXPECT_EQ(platform.MessageBoxLog().size(), 3u);
}

}  // namespace
