/*
 * Checks the German texts built from a battery reading: the status bar line, the remaining-time
 * line, the low-battery figures and the dialog's state, wear, limit and identity lines. Most cases
 * share one fixed reading, so the expected strings carry the same rounded figures and differ only
 * by mains, status or a cleared field.
 */
#include "power/BatteryText.h"

#include "support/BatteryReading.h"

#include <gtest/gtest.h>

namespace {

BatteryState Battery(bool onMains, BatteryStatus status) {
  return BatteryReading()
      .OnMains(onMains)
      .Status(status)
      .Percent(87.4)
      .Energy(41.26)
      .Full(47.5)
      .Design(50)
      .Power(9.44)
      .Volts(11.8)
      .Cycles(312);
}

TEST(BatteryTextTest, TheStatusBarTextNamesTheMainsAndLeavesOutWhatIsUnknown) {
  // A default reading gives an empty text, not a placeholder.
  EXPECT_EQ(BatteryStatusText(BatteryState{}), "");
  EXPECT_EQ(BatteryStatusText(Battery(false, BatteryStatus::Discharging)), "87 % · 9,4 W");
  EXPECT_EQ(BatteryStatusText(Battery(true, BatteryStatus::Charging)), "Netz · 87 % · 9,4 W");
  // A full battery drops the power figure that charging keeps.
  EXPECT_EQ(BatteryStatusText(Battery(true, BatteryStatus::Full)), "Netz · 87 %");
  // A weak charger, or a load above what it gives: the battery drains on the mains.
  EXPECT_EQ(
      BatteryStatusText(Battery(true, BatteryStatus::Discharging), {EstimateKind::ToEmpty, 132}),
      "Netz · entlädt · 87 % · 9,4 W · 2:12 h");
  // With neither charge nor power there is nothing to show. Unknown means a reset optional, so a
  // power of 0.0 still counts as known and prints as "0,0 W".
  BatteryState bare = Battery(false, BatteryStatus::Discharging);
  bare.Percent.reset();
  bare.PowerW.reset();
  EXPECT_EQ(BatteryStatusText(bare), "");
  bare.PowerW = 0.0;
  EXPECT_EQ(BatteryStatusText(bare), "0,0 W");
}

TEST(BatteryTextTest, TheRemainingTimeFollowsTheFigures) {
  const BatteryState off = Battery(false, BatteryStatus::Discharging);
  const BatteryState charging = Battery(true, BatteryStatus::Charging);
  struct Case {
    BatteryState state;
    RemainingEstimate left;
    const char* bar;
    const char* dialog;
  };
  // Minutes print as h:mm, so 192 gives 3:12 and 1 gives 0:01. A default estimate adds nothing to
  // the bar but says "Restzeit unbekannt" in the dialog. The last case shows the dialog line
  // depends on the estimate alone.
  const Case cases[] = {
      {off, {EstimateKind::ToEmpty, 192}, "87 % · 9,4 W · 3:12 h", "Restzeit 3:12 h"},
      {off, {EstimateKind::ToEmpty, 1}, "87 % · 9,4 W · 0:01 h", "Restzeit 0:01 h"},
      {charging,
       {EstimateKind::ToFull, 27},
       "Netz · 87 % · 9,4 W · voll in 0:27 h",
       "voll in 0:27 h"},
      {off,
       {EstimateKind::Settling, 0},
       "87 % · 9,4 W · wird ermittelt",
       "Restzeit wird ermittelt"},
      {charging, {}, "Netz · 87 % · 9,4 W", "Restzeit unbekannt"},
      {BatteryState{}, {EstimateKind::ToEmpty, 192}, "", "Restzeit 3:12 h"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BatteryStatusText(c.state, c.left), c.bar);
    EXPECT_EQ(RemainingTimeLine(c.left), c.dialog);
  }
}

TEST(BatteryTextTest, ALowBatteryIsToldByItsChargeAndTheTimeLeft) {
  BatteryState low = Battery(false, BatteryStatus::Discharging);
  // 8.6 rounds up to "9 %". A settling estimate adds no time, and without a percent only the time
  // is left.
  low.Percent = 8.6;
  BatteryState bare = low;
  bare.Percent.reset();
  struct Case {
    BatteryState state;
    RemainingEstimate left;
    const char* figures;
  };
  const Case cases[] = {
      {low, {EstimateKind::ToEmpty, 25}, "9 % · noch 0:25 h"},
      {low, {EstimateKind::Settling, 0}, "9 %"},
      {bare, {EstimateKind::ToEmpty, 25}, "noch 0:25 h"},
      {bare, {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BatteryLowFigures(c.state, c.left), c.figures);
}

TEST(BatteryTextTest, TheDialogLinesGiveStateAndWear) {
  const BatteryState s = Battery(false, BatteryStatus::Discharging);
  EXPECT_EQ(BatteryStateLine(s), "vom Akku · entlädt · 87 % · 41,3 Wh · 9,4 W · 11,8 V");
  // 95 % is 47.5 of the 50 Wh design capacity.
  EXPECT_EQ(BatteryWearLine(s), "Kapazität 47,5 von 50,0 Wh (95 %) · 312 Ladezyklen");
  // A battery present on mains with no figures still gets a state line; no battery at all gets its
  // own message.
  BatteryState unknown;
  unknown.Present = true;
  unknown.OnMains = true;
  EXPECT_EQ(BatteryStateLine(unknown), "am Netz");
  EXPECT_EQ(BatteryWearLine(unknown), "Verschleiß unbekannt");
  EXPECT_EQ(BatteryStateLine(BatteryState{}), "Kein Akku gefunden");
}

}  // namespace

namespace {

TEST(BatteryCareTextTest, HeldOnMainsTheLimitAndTheIdentity) {
  BatteryState state;
  state.Present = true;
  state.OnMains = true;
  state.Status = BatteryStatus::NotCharging;
  state.Percent = 80;
  state.Limit = {ChargeLimitControl::Kernel, true, 75, 80, "BAT0"};
  // On mains, not charging, with the limit on, the bar says the charge is held.
  EXPECT_EQ(BatteryStatusText(state), "Netz · 80 % · gehalten");
  EXPECT_EQ(ChargeLimitLine(state), "Ladegrenze: 75–80 %");
  // No control means it cannot be set. A limit switched off reads "keine" with known numbers and
  // "unbekannt" without them. A limit that is on and starts at 0 shows only its end.
  const struct {
    ChargeLimit limit;
    const char* text;
  } limits[] = {
      {{ChargeLimitControl::None, false, {}, {}, ""}, "nicht einstellbar"},
      {{ChargeLimitControl::Kernel, false, 0, 100, "BAT0"}, "keine"},
      {{ChargeLimitControl::Kernel, true, 0, 80, "BAT0"}, "80 %"},
      {{ChargeLimitControl::Kernel, false, {}, {}, "BAT0"}, "unbekannt"},
      {{ChargeLimitControl::UPower, false, 75, 80, "/x"}, "keine"},
  };
  for (const auto& c : limits) EXPECT_EQ(ChargeLimitText(c.limit), c.text);

  // 11.52 V prints as "min. 11,5 V". An empty identity on a present battery says so; no battery
  // gives nothing.
  state.Identity = {"SMP", "5B10W139", "1234", "Li-ion", 11.52};
  EXPECT_EQ(BatteryIdentityLine(state), "SMP 5B10W139 · Nr. 1234 · Li-ion · min. 11,5 V");
  state.Identity = {};
  EXPECT_EQ(BatteryIdentityLine(state), "Akku ohne Angaben");
  EXPECT_EQ(BatteryIdentityLine(BatteryState{}), "");
}

}  // namespace
