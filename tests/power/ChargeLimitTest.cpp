#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/battery/BatteryApi.h"
#include "platform/sleep/SleepApi.h"
#include "platform/testing/DialogDriver.h"
#include "power/BatteryOptions.h"
#include "power/TBatteryDialog.h"
#include "power/TChargeLimitDialog.h"
#include "state/ProgramState.h"
#include "support/BatteryReading.h"
#include "support/ProgramFixture.h"
#include "ui/TStatusBar.h"

namespace {

using D = DialogDriver;
using L = TChargeLimitDialog;

// A laptop on mains, held at its kernel's limit of 75–80 %, whose charge limit a test plays:
// each request is kept with its answer, which the test gives when it likes.
class ChargeLimitTest : public ProgramFixture {
 protected:
  ChargeLimitTest() {
    held = LaptopBattery(true)
               .Percent(80)
               .Status(BatteryStatus::NotCharging)
               .Identity({"SMP", "5B10W139", "1234", "Li-ion", 11.52});
    held.Limit = {ChargeLimitControl::Kernel, true, 75, 80, "BAT0"};
  }
  void StartWithWriter() {
    StartProgram();
    SetChargeLimitWriter([this](const ChargeLimitRequest& request, ChargeLimitDone done) {
      asked.push_back(request);
      answers.push_back(std::move(done));
    });
    Supply(held);
  }
  std::string Ini() const { return folder.Read("config/zellwart.ini"); }

  BatteryState held;
  std::vector<ChargeLimitRequest> asked;
  std::vector<ChargeLimitDone> answers;
};

TEST_F(ChargeLimitTest, TheLimitIsShownAndSetAndARefusalIsTold) {
  StartWithWriter();
  EXPECT_EQ(Main()->GetStatusBar()->State(), "Netz · 80 % · gehalten");
  int opened = 0;
  platform.SetModalHook([&](HWND dialog) {
    if (opened++ == 0) {
      EXPECT_EQ(D::Text(dialog, TBatteryDialog::kLimitText), "Ladegrenze: 75–80 %");
      EXPECT_EQ(D::Text(dialog, TBatteryDialog::kIdentityText),
                "SMP 5B10W139 · Nr. 1234 · Li-ion · min. 11,5 V");
      EXPECT_TRUE(D::IsEnabled(dialog, TBatteryDialog::kChargeLimit));
      D::Click(dialog, TBatteryDialog::kChargeLimit);
      D::Click(dialog, IDCANCEL);
      return;
    }
    EXPECT_EQ(D::Text(dialog, L::kNowText), "Jetzt: 75–80 %");
    EXPECT_TRUE(D::IsChecked(dialog, L::kOnCheck));
    EXPECT_EQ(D::ScrollPosition(dialog, L::kStartBar), 75);
    D::Scroll(dialog, L::kStartBar, SB_THUMBPOSITION, 60);
    D::Scroll(dialog, L::kEndBar, SB_THUMBPOSITION, 90);
    EXPECT_EQ(D::Text(dialog, L::kEndText), "90 %");
    D::Click(dialog, IDOK);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].On);
    EXPECT_EQ(asked[0].StartPercent, 60);
    EXPECT_EQ(asked[0].EndPercent, 90);
    EXPECT_EQ(asked[0].Battery.Battery, "BAT0");
    EXPECT_FALSE(D::IsEnabled(dialog, IDOK));  // until the machine answers
    // A refusal stays in the dialog; so do numbers the driver took otherwise.
    answers[0]({false, "Der Treiber nimmt 90 % als Ende des Ladens nicht an.", {}, {}});
    EXPECT_EQ(D::Text(dialog, L::kAnswerText) + " " + D::Text(dialog, L::kAnswerMore),
              "Der Treiber nimmt 90 % als Ende des Ladens nicht an.");
    EXPECT_TRUE(D::IsEnabled(dialog, IDOK));
    D::Click(dialog, IDOK);
    answers[1]({true, "Der Akku hält jetzt 60 bis 85 %.", 60, 85});
    EXPECT_EQ(D::Text(dialog, L::kAnswerText), "Der Akku hält jetzt 60 bis 85 %.");
    // Set as asked: the dialog closes.
    D::Click(dialog, IDOK);
    answers[2]({true, "", 60, 90});
  });
  Command(143);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(asked.size(), 3u);
  const std::string ini = Ini();
  EXPECT_NE(ini.find("ChargeLimit=1"), std::string::npos) << ini;
  EXPECT_NE(ini.find("ChargeStart=60"), std::string::npos) << ini;
  EXPECT_NE(ini.find("ChargeEnd=90"), std::string::npos) << ini;
  EXPECT_NE(ini.find("ReapplyChargeLimit=0"), std::string::npos) << ini;
}

// One full charge lifts the limit; it comes back once the battery is full, and after a wake
// the chosen limit is set again only where the user asked for that.
TEST_F(ChargeLimitTest, OneFullChargeAndTheLimitAgainAfterAWakeOnlyWhenAsked) {
  StartWithWriter();
  EXPECT_TRUE(asked.empty());  // nothing chosen yet: the machine's limit is left alone
  int opened = 0;
  platform.SetModalHook([&](HWND dialog) {
    if (opened++ == 0) {
      D::Click(dialog, TBatteryDialog::kChargeLimit);
      D::Click(dialog, IDCANCEL);
      return;
    }
    D::Click(dialog, L::kFullOnce);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].On);
    answers[0]({true, "", 0, 100});
    D::Click(dialog, IDCANCEL);
  });
  Command(143);
  held.Limit = {ChargeLimitControl::Kernel, false, 0, 100, "BAT0"};
  held.Status = BatteryStatus::Charging;
  Supply(held);
  EXPECT_EQ(asked.size(), 1u);
  held.Status = BatteryStatus::Full;
  held.Percent = 100;
  Supply(held);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_TRUE(asked[1].On);
  EXPECT_EQ(asked[1].StartPercent, 75);
  EXPECT_EQ(asked[1].EndPercent, 80);
  answers[1]({true, "", 75, 80});

  // The firmware forgot the limit over a sleep: left alone unless the user asked.
  ChargeLimitChosen = 1;
  ChargeLimitOn = 1;
  AnnounceSleep(true);
  AnnounceSleep(false);
  held.Percent = 98;
  Supply(held);
  EXPECT_EQ(asked.size(), 2u);
  ReapplyChargeLimit = 1;
  AnnounceSleep(true);
  AnnounceSleep(false);
  held.Percent = 99;
  Supply(held);
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_TRUE(asked[2].On);
  answers[2]({true, "", 75, 80});
}

}  // namespace

namespace {

// "Kapazität messen…" says what to do and, when asked, starts a discharge run at the steady
// load at the next unplug of a full battery, in whichever mode the program was.
TEST_F(ChargeLimitTest, TheCapacityMeasurementStartsAtTheNextUnplugOfAFullBattery) {
  StartWithWriter();
  Command(111);  // countdown mode
  AnswerMessageBoxes(IDYES);
  platform.SetModalHook([&](HWND dialog) {
    D::Click(dialog, TBatteryDialog::kMeasureCapacity);
    D::Click(dialog, IDCANCEL);
  });
  Command(143);
  ASSERT_EQ(platform.MessageBoxLog().size(), 1u);
  EXPECT_NE(platform.MessageBoxLog()[0].Text.find("Das dauert nach der Schätzung etwa 4:45 h."),
            std::string::npos)
      << platform.MessageBoxLog()[0].Text;
  EXPECT_EQ(CurrentMode, Countdown);
  Supply(LaptopBattery(false).Percent(100));
  EXPECT_TRUE(Running());
  EXPECT_EQ(CurrentMode, Discharge);
  EXPECT_EQ(SteadyLoad, 0);  // the user's choice for later runs
  EXPECT_FALSE(MeasureCapacityOnUnplug);
}

}  // namespace
