/*
 * Checks how HelperOutcome turns an exit code, standard output and standard error into an outcome.
 * Only exit code 0 counts as done.
 */
#include <gtest/gtest.h>

#include "platform/battery/WriteChargeLimit.h"

namespace {

// The helper's exit codes and pkexec's own as the dialog tells them.
TEST(ChargeLimitOutcomeTest, ExitCodesAndPrintedNumbersBecomeTheOutcome) {
  // On success the first printed line gives the start and end percent, and the next line, without
  // its newline, becomes the message.
  ChargeLimitOutcome set = HelperOutcome(0, "75 80\nLadegrenze gesetzt.\n", "");
  EXPECT_TRUE(set.Done);
  EXPECT_EQ(set.StartPercent, 75);
  EXPECT_EQ(set.EndPercent, 80);
  EXPECT_EQ(set.Message, "Ladegrenze gesetzt.");
  // The run still counts as done when neither number can be kept: '-' is not a number and 800 is
  // not kept as a percent.
  const ChargeLimitOutcome odd = HelperOutcome(0, "- 800\n", "");
  EXPECT_TRUE(odd.Done);
  EXPECT_FALSE(odd.StartPercent);
  EXPECT_FALSE(odd.EndPercent);
  const struct {
    int code;
    const char* err;
    const char* message;
  } refusals[] = {
      {4, "Der Treiber nimmt 55 % als Ende des Ladens nicht an.\n",
       "Der Treiber nimmt 55 % als Ende des Ladens nicht an."},
      {126, "", "Die Anmeldung als Administrator wurde abgebrochen."},
      {127, "", "Das Setzen der Ladegrenze wurde nicht erlaubt."},
      {9, "", "Die Ladegrenze ließ sich nicht setzen (Fehler 9)."},
  };
  // Code 4 passes the error text on, trimmed; 126 and 127 get fixed messages; any other code gets
  // a message that names it.
  for (const auto& r : refusals) {
    const ChargeLimitOutcome outcome = HelperOutcome(r.code, "", r.err);
    EXPECT_FALSE(outcome.Done);
    EXPECT_EQ(outcome.Message, r.message);
  }
}

}  // namespace
