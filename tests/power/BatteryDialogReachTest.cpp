#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <string>

#include "commands/CommandIds.h"
#include "platform/battery/BatteryApi.h"
#include "platform/context/Api.h"
#include "platform/dialog/TControl.h"
#include "platform/dialog/TDialog.h"
#include "platform/testing/DialogDriver.h"
#include "platform/window/ClientView.h"
#include "platform/window/WindowPeer.h"
#include "power/TBatteryDialog.h"
#include "support/AccessTreeText.h"
#include "support/BatteryReading.h"
#include "support/ProgramFixture.h"

namespace {

class BatteryDialogReachTest : public ProgramFixture {
 protected:
  BatteryDialogReachTest() { SetBatteryOverride(BatteryReading().OnMains()); }
};

// The check boxes of "Akku…" are ten units high and nine apart, so each box's view overlaps the
// next one's by a row. The one with the focus lies on top: its dotted mark under the text is
// seen on the screen, not covered by the box below.
TEST_F(BatteryDialogReachTest, TheFocusedCheckBoxShowsItsMarkAboveTheNextBox) {
  StartProgram();
  platform.SetModalHook([&](HWND dialog) {
    auto* owner = static_cast<TDialog*>(TWindow::FromHandle(dialog));
    for (int id : {TBatteryDialog::kStartOnBattery, TBatteryDialog::kStopOnMains,
                   TBatteryDialog::kStayInTray}) {
      auto* box = dynamic_cast<TControl*>(TWindow::FromHandle(DialogDriver::Control(dialog, id)));
      ASSERT_NE(box, nullptr);
      owner->SetFocusControl(box);
      platform.ProcessMessages();
      QWidget* frame = owner->GetPeer()->Frame();
      const QImage screen = frame->grab().toImage();
      const QRect place(box->GetPeer()->View()->mapTo(frame, QPoint(0, 0)),
                        box->GetPeer()->View()->size());
      int dots = 0;
      for (int y = place.bottom() - 2; y <= place.bottom(); ++y) {
        for (int x = place.left() + 16; x < place.left() + 120; ++x) {
          if (qGray(screen.pixel(x, y)) < 64) ++dots;
        }
      }
      EXPECT_GT(dots, 20) << id;
    }
    DialogDriver::PressKey(dialog, VK_ESCAPE);
  });
  Command(CM_BATTERY);
}

// What a screen reader hears of "Akku…": the state, the switches, and the two scroll bars as
// spin buttons named by the text beside them or their group's heading.
TEST_F(BatteryDialogReachTest, AScreenReaderHearsTheStateAndEverySwitch) {
  StartProgram();
  std::string tree;
  platform.SetModalHook([&](HWND dialog) {
    tree = AccessTreeText(TWindow::FromHandle(dialog)->GetPeer()->Frame());
    DialogDriver::PressKey(dialog, VK_ESCAPE);
  });
  Command(CM_BATTERY);
  for (const char* line : {
           "dialog \"Akku\"\n",
           "  label \"am Netz · lädt\"\n",
           "  check box \"starten, wenn der Netzstecker gezogen wird\"\n",
           "  spin button \"nur behalten ab\" =5 (0..60)\n",
           "  radio \"Bilder\" checked\n",
           "  spin button \"Last einer Entladung\" disabled =10 (3..60)\n",
           "  check box \"im Hintergrund bleiben\" disabled\n",
           "  label \"Der Desktop hat keinen Infobereich.\"\n",
       }) {
    EXPECT_NE(tree.find(line), std::string::npos) << line << tree;
  }
}

}  // namespace
