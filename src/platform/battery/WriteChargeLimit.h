#pragma once

#include "platform/battery/ChargeLimitRequest.h"

// The machine's way to set a charge limit: UPower's EnableChargeThreshold on its battery where
// UPower offers it (on or off; the numbers are UPower's), else the program's helper started
// through pkexec with the kernel's battery name and the numbers (off is 0 to 100 %). Done is
// called from the event loop with the outcome, a refusal in German.
void WriteChargeLimit(const ChargeLimitRequest& request, ChargeLimitDone done);

// The helper's outcome from its exit code and what it printed; pkexec's own codes (126: the
// password dialog was dismissed, 127: not allowed) are told as such.
ChargeLimitOutcome HelperOutcome(int exitCode, const std::string& out, const std::string& err);
